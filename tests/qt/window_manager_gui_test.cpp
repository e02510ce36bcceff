// Window placement under a real window manager, which puts a frame round
// each window and places it after it is mapped. Run by
// run_under_window_manager.sh on an X server of its own; elsewhere skipped.
#include <QGuiApplication>
#include <QScreen>

#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form17.h"
#include "statements/annual/form10.h"
#include "statements/annual/form9.h"

namespace ledgerdesk::testing {
namespace {

class WindowManagerGui : public GuiTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs an X server with a window manager";
    }
  }

  // The window manager maps and places a window when it gets to it: waits
  // until the window is on the screen and its frame has stood still a while.
  static QPoint SettledFrame(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, 3000)) ADD_FAILURE() << "never shown";
    QPoint last = window->frameGeometry().topLeft();
    for (int still = 0, waited = 0; still < 8 && waited < 5000; waited += 50) {
      QTest::qWait(50);
      const QPoint now = window->frameGeometry().topLeft();
      still = now == last ? still + 1 : 0;
      last = now;
    }
    return last;
  }

  static std::string Text(QPoint point) {
    return std::to_string(point.x()) + "," + std::to_string(point.y());
  }
};

// Ten changes through the menu, the journal and the explanation pages; before
// every other one the user drags the window a little, so that a window shown
// again has to open elsewhere than where it stood itself.
TEST_F(WindowManagerGui, TenScreenChangesEachOpenWhereTheWindowBeforeStood) {
  struct Change {
    Form& (*from)(App&);
    const char* button;
    Form& (*to)(App&);
  };
  const auto menu = [](App& a) -> Form& { return a.screen<Form13>(); };
  const auto journal = [](App& a) -> Form& { return a.screen<form2>(); };
  const auto firstPage = [](App& a) -> Form& { return a.screen<Form14>(); };
  const auto secondPage = [](App& a) -> Form& { return a.screen<Form15>(); };
  const Change changes[] = {
      {menu, "Command2", journal},         {journal, "Command6", menu},
      {menu, "Command4", firstPage},       {firstPage, "Command1", secondPage},
      {secondPage, "Command1", menu},      {menu, "Command2", journal},
      {journal, "Command6", menu},         {menu, "Command2", journal},
      {journal, "Command6", menu},         {menu, "Command4", firstPage},
  };

  app.screen<Form17>().Show();
  SettledFrame(WindowOf(app.screen<Form17>()));
  Click(app.screen<Form17>(), "Command1");
  // Near the screen's top left corner every window fits whole, and off its
  // edges a drift shows.
  const QPoint corner = WindowOf(menu(app))->screen()->availableGeometry().topLeft();
  int number = 0;
  for (const Change& change : changes) {
    ++number;
    QWidget* window = WindowOf(change.from(app));
    SettledFrame(window);
    if (number % 2 == 1) window->move(corner + QPoint(30 + 4 * number, 20 + 3 * number));
    const QPoint stood = SettledFrame(window);
    Click(change.from(app), change.button);
    Form& shown = change.to(app);
    ASSERT_TRUE(Shown(shown)) << "change " << number << " to " << shown.Name();
    EXPECT_EQ(Text(SettledFrame(WindowOf(shown))), Text(stood))
        << "change " << number << " to " << shown.Name();
  }
}

TEST_F(WindowManagerGui, AStatementsCloseBoxShowsTheMenuWhereTheStatementStood) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  const QPoint menuAt = SettledFrame(WindowOf(menu));
  Click(menu, "Command3");
  Click(app.screen<Form9>(), "Command1");
  auto& statement = app.screen<Form10>();
  ASSERT_TRUE(Shown(statement));
  QWidget* statementWindow = WindowOf(statement);
  SettledFrame(statementWindow);

  // The user drags the statement elsewhere before closing it, near the
  // screen's top left corner, where it stands whole.
  statementWindow->move(statementWindow->screen()->availableGeometry().topLeft() + QPoint(40, 30));
  const QPoint statementAt = SettledFrame(statementWindow);
  ASSERT_NE(Text(statementAt), Text(menuAt)) << "the window manager did not move the statement";
  statementWindow->close();

  ASSERT_FALSE(Shown(statement));
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(Text(SettledFrame(WindowOf(menu))), Text(statementAt));
}

}  // namespace
}  // namespace ledgerdesk::testing
