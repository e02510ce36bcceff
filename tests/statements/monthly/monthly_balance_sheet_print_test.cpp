/*
 * Prints each book's monthly balance sheet screen through the test desktop's printer and checks
 * the printed pieces: the title, the header line at y 1500, and row 24's texts at their x
 * positions. Each PrintCase carries one screen's grid, its print press, the expected positions and
 * the texts written into and printed from row 24. The fixture fills that row from the case before
 * each test presses print. A second test makes the next print fail and expects one message and no
 * document.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/printer.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {
namespace monthly_balance_sheet_print_test {

// One screen's print expectations. Fill indexes dataCells by every grid column up to Cols(), so it
// must hold exactly one text per column. That is why Form30's case carries eight cells while its
// xs and printedData carry six.
struct PrintCase {
  const char* name;
  std::function<Grid&(App&)> grid;
  std::function<void(App&)> print;
  int titleX;
  std::vector<int> xs;
  std::vector<std::string> header;
  std::vector<std::string> dataCells;    // written into row 24
  std::vector<std::string> printedData;  // what row 24 prints
};

// Lets gtest show a case by its name alone in test output instead of dumping the struct's bytes.
void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class MonthlyBalanceSheetPrint : public testing::AppTest,
                                 public ::testing::WithParamInterface<PrintCase> {
 protected:
  static constexpr int kDataRow = 24;
  Grid& grid() { return GetParam().grid(app); }
  void Fill() {
    for (int col = 0; col < grid().Cols(); ++col) {
      grid().setTextMatrix(kDataRow, col, GetParam().dataCells[static_cast<std::size_t>(col)]);
    }
  }
};

TEST_P(MonthlyBalanceSheetPrint, PrintsTheTitleThenEveryRowAtItsPositions) {
  const PrintCase& c = GetParam();
  Fill();
  desktop.AnswerPrinterDialog(true);
  c.print(app);
  EXPECT_TRUE(desktop.Messages().empty());
  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  // One title plus one piece per printed field on every grid row, header row included; with six
  // fields, a grid of R rows gives 1 + 6R texts.
  ASSERT_EQ(texts.size(), 1 + grid().Rows() * c.xs.size());
  EXPECT_EQ(texts[0].text, "月次貸借対照表");
  EXPECT_EQ(texts[0].x, c.titleX);
  EXPECT_EQ(texts[0].y, 1000);
  EXPECT_EQ(desktop.PrintedLine(0, 0, 1500), c.header);
  // Rows print one Printer::kLineHeight apart, starting from the header at 1500, so row 24 sits 24
  // line heights below the header.
  const int dataY = 1500 + kDataRow * Printer::kLineHeight;
  EXPECT_EQ(desktop.PrintedLine(0, 0, dataY), c.printedData);
  std::vector<int> dataXs;
  for (const auto& piece : texts) {
    if (piece.y == dataY) dataXs.push_back(piece.x);
  }
  EXPECT_EQ(dataXs, c.xs);
  // A row without balances (as after a preparation) prints five blanks in
  // each balance field.
  const std::vector<std::string> first = desktop.PrintedLine(0, 0, 1500 + Printer::kLineHeight);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[2], "     ");
  EXPECT_EQ(first[5], "     ");
}

// A printer that fails is reported, and the screen stays as it was.
TEST_P(MonthlyBalanceSheetPrint, AFailingPrinterIsReported) {
  Fill();
  desktop.AnswerPrinterDialog(true);
  desktop.FailNextPrint();
  GetParam().print(app);
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(desktop.Documents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MonthlyBalanceSheetPrint,
    ::testing::Values(
        // Names cut after 9 characters; a 13-character amount prints whole.
        PrintCase{"Form12",
                  [](App& a) -> Grid& { return a.screen<Form12>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form12>().Command14.Click(); },
                  2200,
                  {900, 1900, 3600, 5100, 6100, 7800},
                  {" ｺｰﾄﾞ", "勘定科目", "     残高", " ｺｰﾄﾞ", "勘定科目", "     残高"},
                  {"330", "事業主貸", "0", "630", "青色申告特別控除前の所得金額", "1,234,567,890"},
                  {"  330", "事業主貸", "     0", "  630", "青色申告特別控除前", "1,234,567,890"}},
        // Names cut after 15 characters; the tax classes never print.
        PrintCase{"Form30",
                  [](App& a) -> Grid& { return a.screen<Form30>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form30>().Command14.Click(); },
                  4900,
                  {500, 1500, 3500, 4500, 5500, 8500},
                  {" ｺｰﾄﾞ", "勘定科目", "     残高", " ｺｰﾄﾞ", "勘定科目", "     残高"},
                  {"330", "事業主貸", "課税", "-1,234", "630", "青色申告特別控除前の所得金額",
                   "課税", "-1,234,567,890"},
                  {"  330", "事業主貸", "     -1,234", "  630", "青色申告特別控除前の所得金額",
                   "-1,234,567,890"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace monthly_balance_sheet_print_test
}  // namespace
}  // namespace ledgerdesk
