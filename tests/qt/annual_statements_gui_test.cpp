/*
 * Drives the plain book from the edition screen through its journal to the annual statements and
 * checks the figures each screen shows. SaveAccountTables first writes default account tables into
 * the data folder, so the book opens without going through its set-up screens. The test then
 * registers two entries and returns to the menu. It goes on to the statements menu, the
 * profit-and-loss screen and the balance sheet in that order, and each screen hides the one before
 * it.
 */
#include "books/book_parts.h"
#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "books/account_tables.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form9.h"

namespace ledgerdesk::testing {
namespace {

class AnnualStatementsGui : public GuiTest {
 protected:
  // The account tables as a fresh set-up saves them.
  void SaveAccountTables() {
    // Each table is built with its default rows and columns and saved to the file the plain book
    // reads. The test calls this before any screen opens, so the book finds the tables already
    // there.
    CellTable pl("MSFlexGrid1", kPLAccountRows, PlainPLAccounts().Cols());
    WritePLAccountDefaults(pl, PlainPLAccounts());
    SaveGridFile(pl, app.Path(PartsOf(Book::Plain).files.plAccounts));
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, PlainOpeningBalances().Cols());
    WriteOpeningBalanceDefaults(opening, PlainOpeningBalances());
    SaveGridFile(opening, app.Path(PartsOf(Book::Plain).files.openingBalances));
  }

  // Every entry gets the same description, so only the date, codes and amount vary between calls.
  void Register(const form2& journal, const char* date, const char* debit, const char* credit,
                const char* amount) {
    RegisterPlainEntry(journal, QString::fromUtf8(date), QString::fromUtf8(debit),
                       QString::fromUtf8(credit), QString::fromUtf8(amount),
                       QStringLiteral("家賃"));
  }
};

TEST_F(AnnualStatementsGui, FromTheJournalThroughTheAnnualStatements) {
  SaveAccountTables();
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command2");
  auto& journal = app.screen<form2>();
  Register(journal, "0131", "100", "700", "1500000");
  Register(journal, "0220", "760", "100", "12000");
  Click(journal, "Command6");
  ASSERT_TRUE(Shown(menu));

  Click(menu, "Command3");  // 試　算　表
  auto& statements = app.screen<Form9>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command1");
  auto& pl = app.screen<Form10>();
  ASSERT_TRUE(Shown(pl));
  EXPECT_FALSE(Shown(statements));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 1, 1), QStringLiteral("賃貸料"));
  // Account names fill in as soon as the screen opens, but amounts appear only after Command1 is
  // pressed.
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 1, 2), QString());

  // A deduction before the figures is refused; once they are shown, a click
  // on the very item already selected applies it.
  ChooseListItem(pl, "List1", QStringLiteral("650,000"));
  // The refusal comes as a message box, which the scripted desktop records rather than shows, so
  // it can be counted here.
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "まず、「金額」ボタンを押して金額を表示させてください。");
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 22, 2), QString());

  Click(pl, "Command1");  // Ｏ  Ｋ
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 1, 2), QStringLiteral("1,500,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 7, 2), QStringLiteral("12,000"));
  // Row 21 is the two entries netted: 1,500,000 − 12,000 = 1,488,000.
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 2), QStringLiteral("1,488,000"));
  ChooseListItem(pl, "List1", QStringLiteral("650,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 22, 2), QStringLiteral("650,000"));
  // Row 23 is row 21 less the chosen deduction: 1,488,000 − 650,000 = 838,000. Choosing 100,000
  // next replaces the deduction rather than adding to it, which gives 1,388,000.
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 23, 2), QStringLiteral("838,000"));
  ChooseListItem(pl, "List1", QStringLiteral("100,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 22, 2), QStringLiteral("100,000"));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 23, 2), QStringLiteral("1,388,000"));

  Click(pl, "Command2");  // on to the balance sheet
  auto& sheet = app.screen<Form11>();
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));
  Click(sheet, "Command1");
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 1, 2), QStringLiteral("1,488,000"));
  // The sheet shows 1,488,000, the figure before the deduction, in row 1 and at both columns of
  // rows 24 and 25.
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 24, 5), QStringLiteral("1,488,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 2), QStringLiteral("1,488,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 5), QStringLiteral("1,488,000"));
  // Only the refusal from earlier has been recorded, so no later step raised a message.
  EXPECT_EQ(desktop.messages.size(), 1u);
}

}  // namespace
}  // namespace ledgerdesk::testing
