#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

class MonthlyPLGui : public GuiTest {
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

  void Register(const form2& journal, const char* date, const char* debit, const char* credit,
                const char* amount) {
    RegisterPlainEntry(journal, QString::fromUtf8(date), QString::fromUtf8(debit),
                       QString::fromUtf8(credit), QString::fromUtf8(amount),
                       QStringLiteral("家賃"));
  }
};

TEST_F(MonthlyPLGui, PlainBookFromTheStatementsMenuThroughAMonthToItsBalanceSheet) {
  SaveAccountTables(Book::Plain);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command2");
  auto& journal = app.screen<form2>();
  Register(journal, "0131", "100", "700", "150000");
  Register(journal, "0331", "760", "100", "12000");
  Register(journal, "0401", "100", "700", "150000");
  Click(journal, "Command6");
  ASSERT_TRUE(Shown(menu));

  Click(menu, "Command3");  // 試　算　表
  auto& statements = app.screen<Form9>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command2");  // the monthly statements
  auto& pl = app.screen<Form5>();
  ASSERT_TRUE(Shown(pl));
  EXPECT_EQ(LabelText(pl, "Label4"), QString());

  Click(pl, "Command3");  // 3月
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 1, 2), QStringLiteral("150,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 7, 2), QStringLiteral("12,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 2), QStringLiteral("138,000"));
  EXPECT_EQ(LabelText(pl, "Label4"), QStringLiteral("3月の貸借対照表へ"));
  EXPECT_TRUE(desktop.messages.empty());

  Click(pl, "Command14");  // 次頁
  auto& sheet = app.screen<Form12>();
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));
  EXPECT_EQ(LabelText(sheet, "Label14"), QStringLiteral("３月をクリックしてください"));
  EXPECT_EQ(app.book(Book::Plain).monthIncomes.Get().Of(3), "138,000");
}

TEST_F(MonthlyPLGui, TaxedBookMonthNetOfTax) {
  SaveAccountTables(Book::Taxed);
  TinyJournal saved(Book::Taxed, {{"0131", "100", "700", "1,080", "", "課税"},
                                         {"0201", "100", "700", "1,080", "", "課税"}});
  SaveGridFile(saved, app.Path(PartsOf(Book::Taxed).files.journal));
  WriteOneLineFile(app.Path(PartsOf(Book::Taxed).files.taxRate), "8");
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  auto& menu = app.screen<Form19>();
  ASSERT_TRUE(Shown(menu));
  Click(menu, "Command4");  // the statements menu, with the saved journal
  auto& statements = app.screen<Form26>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command2");
  auto& pl = app.screen<Form29>();
  ASSERT_TRUE(Shown(pl));

  Click(pl, "Command1");  // １月
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 1, 3), QStringLiteral("1,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 3), QStringLiteral("1,000"));
  EXPECT_EQ(LabelText(pl, "Label3"), QStringLiteral("１月の貸借対照表へ"));
  EXPECT_TRUE(desktop.messages.empty());
  Click(pl, "Command14");  // 次　頁
  auto& sheet = app.screen<Form30>();
  ASSERT_TRUE(Shown(sheet));
  EXPECT_EQ(LabelText(sheet, "Label14"),
            QStringLiteral("　「１月」   をクリックしてください"));
  EXPECT_EQ(app.book(Book::Taxed).monthIncomes.Get().Of(1), "1,000");
}

}  // namespace
}  // namespace ledgerdesk::testing
