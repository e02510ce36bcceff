#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form2.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "shell/form17.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

// A month of a book's monthly profit and loss, from its statements menu,
// then "次頁" to its balance sheet with the month's income handed over.
struct MonthCase {
  Book book;
  // The lines typed on the plain journal's window (date, debit, credit,
  // amount), or stored in the book's journal.
  std::vector<std::array<const char*, 4>> typed;
  std::vector<JournalLine> stored;
  const char* monthButton;
  int month;
  // The cells the month fills: (row, column, text).
  std::vector<std::tuple<int, int, const char*>> cells;
  const char* nextSheetLabel;  // the label that names the balance sheet to open
  const char* nextSheet;
  const char* hint;  // the balance sheet's hint naming the month to press
  const char* income;
};

void PrintTo(const MonthCase& c, std::ostream* out) { *out << BookNameOf(c.book) << ", month " << c.month; }

class MonthlyPLGui : public GuiTest, public ::testing::WithParamInterface<MonthCase> {
 protected:
  // The account tables as a fresh set-up saves them.
  void SaveAccountTables(Book book) {
    const BookParts& parts = PartsOf(book);
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    SaveGridFile(pl, app.Path(parts.files.plAccounts));
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, parts.openingBalances.Cols());
    WriteOpeningBalanceDefaults(opening, parts.openingBalances);
    SaveGridFile(opening, app.Path(parts.files.openingBalances));
  }
};

TEST_P(MonthlyPLGui, FromTheStatementsMenuThroughAMonthToItsBalanceSheet) {
  const MonthCase& c = GetParam();
  const BookWindows& windows = WindowsOf(c.book);
  SaveAccountTables(c.book);
  if (!c.stored.empty()) {
    SaveGridFile(TinyJournal(c.book, c.stored), app.Path(PartsOf(c.book).files.journal));
  }
  if (PartsOf(c.book).keepsTax) WriteOneLineFile(app.Path(PartsOf(c.book).files.taxRate), "8");
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), windows.openBook);
  Form& menu = windows.menu(app);
  ASSERT_TRUE(Shown(menu));
  if (!c.typed.empty()) {
    Click(menu, windows.menuJournal);
    const form2& journal = app.screen<form2>();
    for (const auto& [date, debit, credit, amount] : c.typed) {
      RegisterPlainEntry(journal, QString::fromUtf8(date), QString::fromUtf8(debit),
                         QString::fromUtf8(credit), QString::fromUtf8(amount),
                         QStringLiteral("家賃"));
    }
    Click(journal, "Command6");  // メニュー
    ASSERT_TRUE(Shown(menu));
  }

  Click(menu, windows.menuStatements);  // 試　算　表, with the stored journal
  Form& statements = windows.statementsMenu(app);
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command2");  // the monthly statements
  Form& pl = windows.monthlyPL(app);
  ASSERT_TRUE(Shown(pl));
  EXPECT_EQ(LabelText(pl, c.nextSheetLabel), QString());

  Click(pl, c.monthButton);
  for (const auto& [row, col, text] : c.cells) {
    EXPECT_EQ(Cell(pl, "MSFlexGrid1", row, col), QString::fromUtf8(text))
        << "row " << row << ", column " << col;
  }
  EXPECT_EQ(LabelText(pl, c.nextSheetLabel), QString::fromUtf8(c.nextSheet));
  EXPECT_TRUE(desktop.messages.empty());

  Click(pl, "Command14");  // 次頁
  auto& sheet = static_cast<MonthlyBalanceSheetScreen&>(windows.monthlySheet(app));
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));
  EXPECT_EQ(LabelText(sheet, "Label14"), QString::fromUtf8(c.hint));
  EXPECT_EQ(app.book(c.book).monthIncomes.Get().Of(c.month), c.income);
}

INSTANTIATE_TEST_SUITE_P(
    Books, MonthlyPLGui,
    ::testing::Values(
        // The plain book's lines typed on its journal's window; March.
        MonthCase{Book::Plain,
                  {{"0131", "100", "700", "150000"},
                   {"0331", "760", "100", "12000"},
                   {"0401", "100", "700", "150000"}},
                  {},
                  "Command3",
                  3,
                  {{1, 2, "150,000"}, {7, 2, "12,000"}, {21, 2, "138,000"}},
                  "Label4",
                  "3月の貸借対照表へ",
                  "３月をクリックしてください",
                  "138,000"},
        // The taxed book's stored journal; January, net of tax.
        MonthCase{Book::Taxed,
                  {},
                  {{"0131", "100", "700", "1,080", "", "課税"},
                   {"0201", "100", "700", "1,080", "", "課税"}},
                  "Command1",
                  1,
                  {{1, 3, "1,000"}, {21, 3, "1,000"}},
                  "Label3",
                  "１月の貸借対照表へ",
                  "　「１月」   をクリックしてください",
                  "1,000"}),
    [](const auto& test) { return std::string(BookNameOf(test.param.book)); });

}  // namespace
}  // namespace ledgerdesk::testing
