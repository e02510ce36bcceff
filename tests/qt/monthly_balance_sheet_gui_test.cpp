#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

// The monthly statements through the windows: the monthly profit and loss of
// March, "次頁", March on the balance sheet.
class MonthlyBalanceSheetGui : public GuiTest {
 protected:
  // A book set up fresh (every opening balance empty but one), with a few
  // lines in its stored journal.
  void SetUpBook(Book book, const std::vector<JournalLine>& lines) {
    const BookParts& parts = PartsOf(book);
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    SaveGridFile(pl, app.Path(parts.files.plAccounts));
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, parts.openingBalances.Cols());
    WriteOpeningBalanceDefaults(opening, parts.openingBalances);
    opening.setTextMatrix(2, parts.openingBalances.left.amount, "1,000,000");
    opening.setTextMatrix(23, parts.openingBalances.right.amount, "1,000,000");
    SaveGridFile(opening, app.Path(parts.files.openingBalances));
    TinyJournal journal(book, lines);
    SaveGridFile(journal, app.Path(parts.files.journal));
    if (parts.keepsTax) data.Write("data03zei.txt", "10\r\n");
  }
};

// How the sheet is left: back to the profit and loss, which it empties, or
// to the book's menu.
enum class Leaving { BackToTheProfitAndLoss, ToTheMenu };

struct MarchCase {
  Book book;
  std::vector<JournalLine> lines;
  std::tuple<int, int, const char*> income;  // March's income on the profit and loss
  const char* hint;  // the sheet's hint naming the month handed over
  // The balance sheet's cells of March: (row, column, text).
  std::vector<std::tuple<int, int, const char*>> cells;
  Leaving leaving;
};

void PrintTo(const MarchCase& c, std::ostream* out) {
  *out << BookNameOf(c.book)
       << (c.leaving == Leaving::ToTheMenu ? ", to the menu" : ", back to the profit and loss");
}

class MonthlyBalanceSheetMarch : public MonthlyBalanceSheetGui,
                                 public ::testing::WithParamInterface<MarchCase> {};

TEST_P(MonthlyBalanceSheetMarch, FromTheProfitAndLossToTheBalanceSheet) {
  const MarchCase& c = GetParam();
  const BookWindows& windows = WindowsOf(c.book);
  SetUpBook(c.book, c.lines);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), windows.openBook);
  Click(windows.menu(app), windows.menuStatements);  // 試　算　表
  Click(windows.statementsMenu(app), "Command2");    // the monthly statements
  Form& pl = windows.monthlyPL(app);
  ASSERT_TRUE(Shown(pl));
  Click(pl, "Command3");  // ３月
  const auto& [incomeRow, incomeCol, income] = c.income;
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", incomeRow, incomeCol), QString::fromUtf8(income));
  Click(pl, "Command14");  // 次頁
  Form& sheet = windows.monthlySheet(app);
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));
  EXPECT_EQ(LabelText(sheet, "Label14"), QString::fromUtf8(c.hint));

  Click(sheet, "Command4");  // ３月
  EXPECT_TRUE(desktop.messages.empty());
  for (const auto& [row, col, text] : c.cells) {
    EXPECT_EQ(Cell(sheet, "MSFlexGrid1", row, col), QString::fromUtf8(text))
        << "row " << row << ", column " << col;
  }

  // April was never computed on the profit and loss: refused, the sheet kept.
  Click(sheet, "Command5");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。");
  const auto& [lastRow, lastCol, last] = c.cells.back();
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", lastRow, lastCol), QString::fromUtf8(last));

  if (c.leaving == Leaving::BackToTheProfitAndLoss) {
    Click(sheet, "Command15");  // 前頁に戻る
    EXPECT_TRUE(Shown(pl));
    EXPECT_EQ(Cell(pl, "MSFlexGrid1", incomeRow, incomeCol), QString());
  } else {
    Click(sheet, "Command1");  // メニュー
    EXPECT_TRUE(Shown(windows.menu(app)));
  }
  EXPECT_FALSE(Shown(sheet));
}

INSTANTIATE_TEST_SUITE_P(
    Books, MonthlyBalanceSheetMarch,
    ::testing::Values(
        MarchCase{Book::Plain,
                  {{"115", "110", "700", "300,000"},
                   {"331", "760", "110", "12,000"},
                   {"401", "110", "700", "300,000"}},
                  {21, 2, "288,000"},
                  "３月をクリックしてください",
                  {{2, 2, "1,288,000"},
                   {25, 2, "1,288,000"},
                   {23, 5, "1,000,000"},
                   {25, 5, "1,288,000"},
                   {24, 5, "288,000"}},
                  Leaving::BackToTheProfitAndLoss},
        // The taxed sheet shows the input and output tax of the month.
        MarchCase{Book::Taxed,
                  {{"115", "110", "700", "330,000", "不課税", "課税"},
                   {"331", "200", "110", "110,000", "課税", "不課税"}},
                  {21, 3, "300,000"},
                  "　「3月」    をクリックしてください",
                  {{2, 3, "1,220,000"},
                   {11, 3, "100,000"},
                   {19, 3, "10,000"},
                   {25, 3, "1,330,000"},
                   {4, 7, "30,000"},
                   {25, 7, "1,330,000"},
                   {24, 7, "300,000"}},
                  Leaving::ToTheMenu}),
    [](const auto& test) { return std::string(BookNameOf(test.param.book)); });

}  // namespace
}  // namespace ledgerdesk::testing
