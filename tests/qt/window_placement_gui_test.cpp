#include <QScreen>

#include <functional>
#include <string>

#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "setup/account_test_support.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/trend/form31.h"

namespace ledgerdesk::testing {
namespace {

class WindowPlacementGui : public GuiTest {
 protected:
  static QRect Available(const QWidget* window) { return window->screen()->availableGeometry(); }
};

TEST_F(WindowPlacementGui, AScreenOpensWhereTheOneItReplacesStood) {
  auto& edition = app.screen<Form17>();
  edition.Show();
  WindowOf(edition)->move(37, 23);
  Click(edition, "Command1");
  auto& menu = app.screen<Form13>();
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(WindowOf(menu)->pos(), QPoint(37, 23));

  WindowOf(menu)->move(61, 45);
  Click(menu, "Command5");  // the set-up screen takes the menu's place
  auto& page = app.screen<Form4>();
  ASSERT_TRUE(Shown(page));
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(WindowOf(page)->pos(), QPoint(61, 45));
}

TEST_F(WindowPlacementGui, EveryWindowOpensWholeOnTheScreen) {
  auto& edition = app.screen<Form17>();
  edition.Show();
  QWidget* first = WindowOf(edition);
  EXPECT_TRUE(Available(first).contains(first->frameGeometry())) << "the first window";

  // The menu stands half off the screen; the journal that replaces it does not.
  Click(edition, "Command1");
  QWidget* menu = WindowOf(app.screen<Form13>());
  const QRect available = Available(menu);
  menu->move(available.right() - menu->width() / 2, available.bottom() - menu->height() / 2);
  Click(app.screen<Form13>(), "Command2");
  QWidget* journal = WindowOf(app.screen<form2>());
  ASSERT_TRUE(journal->isVisible());
  EXPECT_TRUE(available.contains(journal->frameGeometry()))
      << "journal at " << journal->frameGeometry().x() << "," << journal->frameGeometry().y()
      << " size " << journal->width() << "x" << journal->height() << " on " << available.width()
      << "x" << available.height();
}

// The taxed set-up screen stays shown beneath its account tables, and under
// the menu they go back to. A close box hides its window before the menu
// shows: the menu still comes where the closed window stood, not where the
// set-up screen stands.
TEST_F(WindowPlacementGui, ACloseBoxOpensTheMenuWhereTheClosedWindowStoodWhateverStandsBeneath) {
  struct Case {
    const char* name;
    // From the menu, with the set-up screen left shown, to the window closed.
    std::function<Form&()> toClosed;
  };
  const Case cases[] = {
      {"the month-by-month table",
       [this]() -> Form& {
         Click(app.screen<Form19>(), "Command4");
         Click(app.screen<Form26>(), "Command3");
         return app.screen<Form31>();
       }},
      {"the account table that cannot be stored, left unstored",
       [this]() -> Form& {
         Click(app.screen<Form19>(), "Command2");
         Click(app.screen<Form18>(), "Command3");
         Click(app.screen<Form20>(), "Command3");
         auto& table = app.screen<Form21>();
         // Its file grew a line too many, and "ファイル開" read it.
         std::string lines;
         for (const std::string& line : StoredLines(table.MSFlexGrid1)) lines += line + "\r\n";
         data.Write("data03p2.txt", lines + "900\tmore\r\n");
         Click(table, "Command4");
         desktop.questionAnswers.push_back(true);
         return table;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& edition = app.screen<Form17>();
    edition.Show();
    Click(edition, "Command2");
    auto& menu = app.screen<Form19>();
    ASSERT_TRUE(Shown(menu));
    WindowOf(menu)->move(41, 27);
    Click(menu, "Command2");
    Click(app.screen<Form18>(), "Command3");
    Click(app.screen<Form20>(), "Command4");
    ASSERT_TRUE(Shown(menu));
    ASSERT_TRUE(Shown(app.screen<Form18>()));

    Form& closed = c.toClosed();
    ASSERT_TRUE(Shown(closed));
    WindowOf(closed)->move(93, 71);
    WindowOf(closed)->close();
    EXPECT_TRUE(desktop.questionAnswers.empty());
    EXPECT_FALSE(Shown(closed));
    ASSERT_TRUE(Shown(menu));
    EXPECT_EQ(WindowOf(menu)->pos(), QPoint(93, 71));
    for (Form* screen : app.Screens()) screen->Hide();
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
