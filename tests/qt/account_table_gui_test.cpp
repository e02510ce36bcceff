/*
 * Drives the account tables through their Qt widgets: after Command1 on Form17, a code is chosen
 * from List1, a name is typed into Text1, and a command registers it into the grid. The tests
 * check that Command5 saves the table and that closing Form7's window stores it and shows Form13.
 * When the data folder is gone, closing is refused and one message names the file. A name longer
 * than kAccountNameChars is cut in the box and shown whole in the grid.
 */
#include <QTableView>

#include "books/account_tables.h"
#include "qt/gui_fixture.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

class AccountTableGui : public GuiTest {};

TEST_F(AccountTableGui, NamesAnAccountThroughTheWindowAndSavesTheTable) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();
  ASSERT_TRUE(Shown(table));

  ChooseListItem(table, "List1", QStringLiteral("300"));
  Type(table, "Text1", QStringLiteral("車両運搬具"));
  Click(table, "Command2");
  // Code 300 lands in grid row 21, column 1.
  EXPECT_EQ(Cell(table, "MSFlexGrid1", 21, 1), QStringLiteral("車両運搬具"));
  EXPECT_EQ(Find<QLineEdit>(table, "Text1")->text(), QString());

  Click(table, "Command5");
  const std::string stored = data.Read("data03b.txt");
  // The saved line holds the code and name separated by tabs.
  EXPECT_NE(stored.find("300\t車両運搬具\t"), std::string::npos);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AccountTableGui, TheProfitAndLossTablesCloseBoxStoresWhatWasRegistered) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form7>();
  table.Show();
  ChooseListItem(table, "List1", QStringLiteral("840"));
  Type(table, "Text1", QStringLiteral("通信費"));
  Click(table, "Command1");

  // This closes through the window's close box, not a command button.
  WindowOf(table)->close();
  EXPECT_FALSE(Shown(table));
  EXPECT_TRUE(Shown(app.screen<Form13>()));
  EXPECT_TRUE(desktop.messages.empty());
  // A fresh start reads only the stored files, so the name in row 15 proves the close saved it.
  App& next = StartAgain();
  next.screen<Form17>().Command1.Click();
  EXPECT_EQ(next.screen<Form7>().MSFlexGrid1.TextMatrix(15, 1), "通信費");
}

TEST_F(AccountTableGui, AProfitAndLossTableThatCannotBeStoredStaysOpenOnItsCloseBox) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form7>();
  table.Show();
  // Form13 is hidden first, so its staying hidden shows the refused close did not go on to it.
  app.screen<Form13>().Hide();
  data.RemoveFolder();

  WindowOf(table)->close();
  EXPECT_TRUE(Shown(table));
  EXPECT_FALSE(Shown(app.screen<Form13>()));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_NE(desktop.messages[0].text.find("data03p.txt"), std::string::npos);
}

// The name box takes no more than the longest name every grid shows whole;
// the table shows that name whole.
TEST_F(AccountTableGui, TheNameBoxHoldsTheLongestNameAndTheTableShowsItWhole) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();
  ASSERT_TRUE(Shown(table));
  const QString longest = QStringLiteral("駐車場舗装及び照明設備工事分");
  ASSERT_EQ(longest.size(), kAccountNameChars);

  ChooseListItem(table, "List1", QStringLiteral("300"));
  // Six characters beyond the limit are typed; the box keeps only the first kAccountNameChars.
  Type(table, "Text1", longest + QStringLiteral("及び附帯設備"));
  EXPECT_EQ(Find<QLineEdit>(table, "Text1")->text(), longest);
  Click(table, "Command2");
  Settle();
  EXPECT_EQ(Cell(table, "MSFlexGrid1", 21, 1), longest);
  auto* grid = Find<QTableView>(table, "MSFlexGrid1");
  ASSERT_NE(grid, nullptr);
  // The 6 pixels leave room for the cell's margins.
  EXPECT_LE(QFontMetricsF(grid->font()).horizontalAdvance(longest), grid->columnWidth(1) - 6);
  EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace ledgerdesk::testing
