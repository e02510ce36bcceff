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
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

// A book's saved account list and journal: rent in every quarter, a repair in
// April, refunded in part in October.
class TrendGui : public GuiTest {
 protected:
  void SaveBook(Book book) {
    const BookParts& parts = PartsOf(book);
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    SaveGridFile(pl, app.Path(parts.files.plAccounts));
    TinyJournal journal(book, {{"110", "100", "700", "108,000", "", "課税"},
                                     {"415", "760", "100", "54,000", "課税", ""},
                                     {"710", "100", "700", "108,000", "", "課税"},
                                     {"1020", "100", "760", "10,800", "", "課税"}});
    SaveGridFile(journal, app.Path(parts.files.journal));
    data.Write("data03zei.txt", "8\r\n");
  }

  void PressTheFourQuarters(const Form& trend) {
    for (const char* quarter : {"Command1", "Command4", "Command2", "Command5"}) {
      Click(trend, quarter);
    }
  }
};

TEST_F(TrendGui, ThePlainTableFromTheStatementsMenuQuarterByQuarter) {
  SaveBook(Book::Plain);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command3");  // 試　算　表
  auto& statements = app.screen<Form9>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command3");  // 月次推移損益計算書
  auto& trend = app.screen<Form8>();
  ASSERT_TRUE(Shown(trend));
  EXPECT_FALSE(Shown(statements));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 2), QString());

  PressTheFourQuarters(trend);

  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 2), QStringLiteral("108,000"));   // January
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 5), QStringLiteral("54000"));     // April
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 8), QStringLiteral("108000"));    // July
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 11), QStringLiteral("-10800"));   // October
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 21, 11), QStringLiteral("10,800"));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 21, 13), QStringLiteral("0"));       // December

  Click(trend, "Command3");  // メニュー
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(trend));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 0, 0), QString());
}

TEST_F(TrendGui, TheTaxedTableFromTheStatementsMenuQuarterByQuarter) {
  SaveBook(Book::Taxed);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  auto& menu = app.screen<Form19>();
  Click(menu, "Command4");  // 試　算　表
  auto& statements = app.screen<Form26>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command3");  // 月次推移損益計算書
  auto& trend = app.screen<Form31>();
  ASSERT_TRUE(Shown(trend));

  PressTheFourQuarters(trend);

  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 3), QStringLiteral("100,000"));   // January
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 6), QStringLiteral("50,000"));    // April
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 9), QStringLiteral("100,000"));   // July
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 12), QStringLiteral("-10,000"));  // October

  // The close box leads back to the book's menu with the table emptied.
  ASSERT_NE(WindowOf(trend), nullptr);
  WindowOf(trend)->close();
  Settle();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(trend));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 3), QString());
}

}  // namespace
}  // namespace ledgerdesk::testing
