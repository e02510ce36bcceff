#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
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

TEST_F(MonthlyBalanceSheetGui, PlainMarchFromTheProfitAndLossToTheBalanceSheet) {
  SetUpBook(Book::Plain, {{"115", "110", "700", "300,000"},
                          {"331", "760", "110", "12,000"},
                          {"401", "110", "700", "300,000"}});
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command3");  // 試　算　表
  Click(app.screen<Form9>(), "Command2");   // the monthly statements
  auto& pl = app.screen<Form5>();
  ASSERT_TRUE(Shown(pl));
  Click(pl, "Command3");  // 3月
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 2), QStringLiteral("288,000"));
  Click(pl, "Command14");  // 次頁
  auto& sheet = app.screen<Form12>();
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));
  EXPECT_EQ(LabelText(sheet, "Label14"), QStringLiteral("３月をクリックしてください"));

  Click(sheet, "Command4");  // ３月
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 2, 2), QStringLiteral("1,288,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 2), QStringLiteral("1,288,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 23, 5), QStringLiteral("1,000,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 24, 5), QStringLiteral("288,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 5), QStringLiteral("1,288,000"));

  // April was never computed on the profit and loss: refused, the sheet kept.
  Click(sheet, "Command5");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。");
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 24, 5), QStringLiteral("288,000"));

  Click(sheet, "Command15");  // 前頁に戻る
  EXPECT_TRUE(Shown(pl));
  EXPECT_FALSE(Shown(sheet));
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 2), QString());
}

TEST_F(MonthlyBalanceSheetGui, TaxedMarchFromTheProfitAndLossToTheBalanceSheet) {
  SetUpBook(Book::Taxed, {{"115", "110", "700", "330,000", "不課税", "課税"},
                          {"331", "200", "110", "110,000", "課税", "不課税"}});
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  Click(app.screen<Form19>(), "Command4");  // the statements menu
  Click(app.screen<Form26>(), "Command2");  // the monthly statements
  auto& pl = app.screen<Form29>();
  ASSERT_TRUE(Shown(pl));
  Click(pl, "Command3");  // ３月
  EXPECT_EQ(Cell(pl, "MSFlexGrid1", 21, 3), QStringLiteral("300,000"));
  Click(pl, "Command14");  // 次　頁
  auto& sheet = app.screen<Form30>();
  ASSERT_TRUE(Shown(sheet));
  EXPECT_FALSE(Shown(pl));

  Click(sheet, "Command4");  // ３月
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 2, 3), QStringLiteral("1,220,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 11, 3), QStringLiteral("100,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 19, 3), QStringLiteral("10,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 3), QStringLiteral("1,330,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 4, 7), QStringLiteral("30,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 24, 7), QStringLiteral("300,000"));
  EXPECT_EQ(Cell(sheet, "MSFlexGrid1", 25, 7), QStringLiteral("1,330,000"));

  Click(sheet, "Command1");  // メニュー
  EXPECT_TRUE(Shown(app.screen<Form19>()));
  EXPECT_FALSE(Shown(sheet));
}

}  // namespace
}  // namespace ledgerdesk::testing
