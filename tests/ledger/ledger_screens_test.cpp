#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ledger/form25.h"
#include "ledger/form3.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

constexpr auto R = ColumnAlignment::RightCenter;
constexpr auto L = ColumnAlignment::LeftCenter;

struct NewLedger {
  const char* name;
  std::function<Grid&(App&)> grid;
  std::vector<std::string> headers;
  std::vector<int> widths;
  std::vector<ColumnAlignment> alignments;
};

void PrintTo(const NewLedger& ledger, std::ostream* out) { *out << ledger.name; }

class LedgerScreen : public testing::AppTest, public ::testing::WithParamInterface<NewLedger> {};

TEST_P(LedgerScreen, ANewScreenLaysOutAnEmptyLedger) {
  const NewLedger& ledger = GetParam();
  const Grid& grid = ledger.grid(app);
  ASSERT_EQ(grid.Cols(), 8);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  for (int col = 0; col < grid.Cols(); ++col) {
    const auto c = static_cast<std::size_t>(col);
    EXPECT_EQ(grid.TextMatrix(0, col), ledger.headers[c]) << "col " << col;
    EXPECT_EQ(grid.ColWidth(col), ledger.widths[c]) << "col " << col;
    EXPECT_EQ(grid.ColAlignment(col), ledger.alignments[c]) << "col " << col;
    EXPECT_EQ(grid.TextMatrix(1, col), "");
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Books, LedgerScreen,
    ::testing::Values(
        NewLedger{"Plain",
                  [](App& a) -> Grid& { return a.screen<Form3>().MSFlexGrid1; },
                  {"日付", "ＮＯ", "相手科目", "摘要", "借方金額", "貸方金額", "残高", ""},
                  {700, 700, 1500, 3400, 1500, 1500, 1500, 0},
                  {R, R, L, L, R, R, R, R}},
        NewLedger{"Taxed",
                  [](App& a) -> Grid& { return a.screen<Form25>().MSFlexGrid1; },
                  {"日付", "ＮＯ", "相手科目", "消費税", "摘要", "借方金額", "貸方金額", "残高"},
                  {700, 700, 1500, 800, 3500, 1500, 1500, 1500},
                  {R, R, L, L, L, R, R, R}}),
    [](const auto& test) { return std::string(test.param.name); });

// Hiding keeps a listing: the screen is shown again as it was left.
class LedgerVisit : public testing::AppTest {};

TEST_F(LedgerVisit, ALedgerKeepsItsContentsWhileHidden) {
  Form3& ledger = app.screen<Form3>();
  ledger.Show();
  ledger.Text1.setText("100");
  ledger.MSFlexGrid1.setTextMatrix(1, 3, "開始残高");
  ledger.Command2.Click();  // to the menu
  app.screen<Form3>().Show();
  EXPECT_EQ(&app.screen<Form3>(), &ledger);
  EXPECT_EQ(ledger.Text1.Text(), "100");
  EXPECT_EQ(ledger.MSFlexGrid1.TextMatrix(1, 3), "開始残高");
  EXPECT_EQ(ledger.MSFlexGrid1.TextMatrix(0, 1), "ＮＯ");
}

}  // namespace
}  // namespace ledgerdesk
