/*
 * Checks the two ledger grids as a new screen builds them, what "クリアー" does to them, and that the
 * plain ledger screen keeps its listing while hidden and when reached again from the journal
 * screen. Each NewLedger case carries one book's grid accessor and its expected headers, widths
 * and alignments, indexed by column, and both parameterized tests walk all eight columns against
 * them. The visit tests press the screens' buttons in order: list, leave for the menu, come back,
 * then read the grid.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// Short aliases so each book's alignment row lines up under its headers and widths.
constexpr auto R = ColumnAlignment::RightCenter;
constexpr auto L = ColumnAlignment::LeftCenter;

struct NewLedger {
  const char* name;
  // The lambdas in the instantiation declare "-> Grid&" so they hand back the screen's own grid by
  // reference; without it a lambda's deduced return type would be a Grid by value.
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
  // An ASSERT, so that a grid with a different column count stops the test before the eight-entry
  // vectors are indexed by its columns.
  ASSERT_EQ(grid.Cols(), 8);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  for (int col = 0; col < grid.Cols(); ++col) {
    const auto c = static_cast<std::size_t>(col);
    EXPECT_EQ(grid.TextMatrix(0, col), ledger.headers[c]) << "col " << col;
    EXPECT_EQ(grid.ColWidth(col), ledger.widths[c]) << "col " << col;
    EXPECT_EQ(grid.ColAlignment(col), ledger.alignments[c]) << "col " << col;
    // Row 1 is the single blank data row under the fixed header row. Plain's eighth column has an
    // empty header and a width of 0.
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
                  {700, 700, 3270, 3400, 1500, 1500, 1500, 0},
                  {R, R, L, L, R, R, R, R}},
        NewLedger{"Taxed",
                  [](App& a) -> Grid& { return a.screen<Form25>().MSFlexGrid1; },
                  {"日付", "ＮＯ", "相手科目", "消費税", "摘要", "借方金額", "貸方金額", "残高"},
                  {700, 700, 3270, 800, 3500, 1500, 1500, 1500},
                  {R, R, L, L, L, R, R, R}}),
    [](const auto& test) { return std::string(test.param.name); });

// "クリアー" empties the listing, the code box and the name label, and heads
// column 1 "伝票NO" from then on; widths and alignments stay.
TEST_P(LedgerScreen, ClearEmptiesTheListingAndRenamesTheNumberColumn) {
  const NewLedger& ledger = GetParam();
  Grid& grid = ledger.grid(app);
  // The book is told by the case's name, so this test depends on the plain case being named
  // exactly "Plain".
  const bool plain = std::string(ledger.name) == "Plain";
  TextBox& code = plain ? app.screen<Form3>().Text1 : app.screen<Form25>().Text1;
  Label& name = plain ? app.screen<Form3>().Label4 : app.screen<Form25>().Label4;
  const auto clear = [&] {
    if (plain) {
      app.screen<Form3>().Command3.Click();
    } else {
      app.screen<Form25>().Command2.Click();
    }
  };
  // Six rows, header row 0 included, are filled with "x", so the clear has to rewrite the headers
  // and shrink the grid back to two rows.
  grid.setRows(6);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < grid.Cols(); ++col) grid.setTextMatrix(row, col, "x");
  }
  code.setText("100");
  name.setCaption("現金");
  // The second press checks that clearing an already cleared screen gives the same result.
  for (int press = 0; press < 2; ++press) {
    clear();
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(code.Text(), "");
    EXPECT_EQ(name.Caption(), "");
    for (int col = 0; col < grid.Cols(); ++col) {
      const auto c = static_cast<std::size_t>(col);
      // After a clear, column 1 is headed "伝票NO" instead of the new screen's "ＮＯ". Every other
      // header and all widths and alignments must match the new layout.
      const std::string header = col == 1 ? "伝票NO" : ledger.headers[c];
      EXPECT_EQ(grid.TextMatrix(0, col), header) << "col " << col;
      EXPECT_EQ(grid.TextMatrix(1, col), "") << "col " << col;
      EXPECT_EQ(grid.ColWidth(col), ledger.widths[c]) << "col " << col;
      EXPECT_EQ(grid.ColAlignment(col), ledger.alignments[c]) << "col " << col;
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// Hiding keeps a listing: the screen is shown again as it was left.
class LedgerVisit : public testing::AppTest {};

TEST_F(LedgerVisit, ALedgerKeepsItsContentsWhileHidden) {
  Form3& ledger = app.screen<Form3>();
  ledger.Show();
  ledger.Text1.setText("100");
  ledger.MSFlexGrid1.setTextMatrix(1, 3, "開始残高");
  ledger.Command2.Click();  // to the menu
  app.screen<Form3>().Show();
  // app.screen<Form3>() must return the same instance after the visit to the menu, not a fresh
  // screen.
  EXPECT_EQ(&app.screen<Form3>(), &ledger);
  EXPECT_EQ(ledger.Text1.Text(), "100");
  EXPECT_EQ(ledger.MSFlexGrid1.TextMatrix(1, 3), "開始残高");
  // The header stays "ＮＯ" because nothing was cleared.
  EXPECT_EQ(ledger.MSFlexGrid1.TextMatrix(0, 1), "ＮＯ");
}

// The way back in is the journal screen's "画面元帳": the listing, the code
// and the name are still there.
TEST_F(LedgerVisit, TheJournalScreenLeadsBackToTheLastListing) {
  // One journal line with codes 110 and 100 in columns 1 and 2 and an amount of 5,000 in column 6
  // gives the ledger for 100 a row to list.
  form2& journal = app.screen<form2>();
  journal.MSFlexGrid1.setTextMatrix(1, 0, "1");
  journal.MSFlexGrid1.setTextMatrix(1, 1, "110");
  journal.MSFlexGrid1.setTextMatrix(1, 2, "100");
  journal.MSFlexGrid1.setTextMatrix(1, 6, "5,000");
  journal.Show();
  // The journal's Command5 is "画面元帳". It shows the plain ledger and hides the journal.
  journal.Command5.Click();
  Form3& ledger = app.screen<Form3>();
  ASSERT_TRUE(ledger.Visible());
  EXPECT_FALSE(journal.Visible());
  ledger.Text1.setText("100");
  ledger.Command1.Click();
  // Three rows: the header, the opening-balance row and the one journal line.
  ASSERT_EQ(ledger.MSFlexGrid1.Rows(), 3);

  ledger.Command2.Click();  // to the menu
  EXPECT_FALSE(ledger.Visible());
  journal.Show();
  journal.Command5.Click();
  EXPECT_TRUE(ledger.Visible());
  EXPECT_EQ(ledger.Text1.Text(), "100");
  EXPECT_EQ(ledger.Label4.Caption(), "現金");
  ASSERT_EQ(ledger.MSFlexGrid1.Rows(), 3);
  // The balance column still holds the listed 5,000, so the return visit did not relist or clear
  // the grid.
  EXPECT_EQ(ledger.MSFlexGrid1.TextMatrix(2, 6), "5,000");

  // The taxed journal screen leads to the taxed ledger.
  Form24& taxedJournal = app.screen<Form24>();
  taxedJournal.Show();
  // On the taxed journal screen, Command1 is the button that leads to the taxed ledger.
  taxedJournal.Command1.Click();
  EXPECT_TRUE(app.screen<Form25>().Visible());
  EXPECT_FALSE(taxedJournal.Visible());
}

}  // namespace
}  // namespace ledgerdesk
