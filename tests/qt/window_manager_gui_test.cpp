// Window placement under a real window manager, which puts a frame round
// each window and places it after it is mapped. Run by
// run_under_window_manager.sh on an X server of its own; elsewhere skipped.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <xcb/xcb.h>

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

// What the window manager tells each window: ICCCM has it answer every
// request to move, resize or restack a framed window with a ConfigureNotify
// of its own making (a "synthetic" one), which says where the window's inner
// area stands on the screen. Counted per X window, from Qt's X event stream.
class WindowManagerAnswers : public QAbstractNativeEventFilter {
 public:
  struct Answer {
    int count = 0;
    QPoint at;
  };

  WindowManagerAnswers() { QCoreApplication::instance()->installNativeEventFilter(this); }
  ~WindowManagerAnswers() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  WindowManagerAnswers(const WindowManagerAnswers&) = delete;
  WindowManagerAnswers& operator=(const WindowManagerAnswers&) = delete;

  Answer Of(WId window) const {
    const auto found = answers_.find(window);
    return found == answers_.end() ? Answer{} : found->second;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t kSentByAClient = 0x80;
    if (event->response_type == (XCB_CONFIGURE_NOTIFY | kSentByAClient)) {
      const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
      Answer& answer = answers_[configure->window];
      ++answer.count;
      answer.at = QPoint(configure->x, configure->y);
    }
    return false;
  }

 private:
  std::map<WId, Answer> answers_;
};

class WindowManagerGui : public GuiTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs an X server with a window manager";
    }
    // The desktop keeps a panel: windows must stay out of it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_LT(screen->availableGeometry().height(), screen->geometry().height())
        << "the window manager reserves no panel";
  }

  // How long the window manager may take to answer before the test fails: a
  // bound on a hang, not a measure of speed.
  static constexpr int kPatienceMs = 10000;

  // The window manager maps, frames and places a window when it gets to it,
  // later still on a busy machine. Waits until the window is on the screen
  // with its frame round it, then asks the window manager to raise it and
  // waits for its answer: it answers in the order it was asked, so by then
  // it has done whatever it was asked before and Qt knows where the window
  // stands. Returns where the frame's top left corner stands, as the window
  // manager tells the frame's extent.
  QPoint Settled(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, kPatienceMs)) ADD_FAILURE() << "never shown";
    if (!QTest::qWaitFor([window] { return !FrameOf(window).isNull(); }, kPatienceMs)) {
      ADD_FAILURE() << "never framed";
    }
    AskWindowManager(window, [window] { window->windowHandle()->raise(); }, "a raise");
    return window->geometry().topLeft() - QPoint(FrameOf(window).left(), FrameOf(window).top());
  }

  // The user drags the window so that its frame's top left corner stands
  // at `corner`. The window is moved by its inner area, where the window
  // system puts it whatever Qt last knew of the frame; the drag is over
  // once the window manager has answered it.
  void DragTo(QWidget* window, QPoint corner) {
    const QMargins frame = FrameOf(window);
    const QRect to(corner + QPoint(frame.left(), frame.top()), window->size());
    if (to == window->geometry()) return;  // nothing to ask
    AskWindowManager(window, [window, to] { window->setGeometry(to); }, "a drag");
  }

  // Makes a request of the window manager about the window and waits for its
  // answer, and for Qt to have taken where the answer puts the window.
  void AskWindowManager(QWidget* window, const std::function<void()>& request, const char* what) {
    const WId id = window->winId();
    const int before = windowManager.Of(id).count;
    request();
    const bool answered = QTest::qWaitFor(
        [&] {
          const WindowManagerAnswers::Answer answer = windowManager.Of(id);
          return answer.count > before && window->geometry().topLeft() == answer.at;
        },
        kPatienceMs);
    if (!answered) ADD_FAILURE() << "the window manager never answered " << what;
  }

  static QMargins FrameOf(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
  }

  // The window, frame and title bar included, stands whole in the work area.
  static void ExpectInsideWorkArea(const QWidget* window, const std::string& what) {
    const QRect outer = window->geometry().marginsAdded(FrameOf(window));
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(outer)) << what << " stands at " << Text(outer.topLeft()) << " to "
                                      << Text(outer.bottomRight()) << ", the work area "
                                      << Text(area.topLeft()) << " to " << Text(area.bottomRight());
  }

  static std::string Text(QPoint point) {
    return std::to_string(point.x()) + "," + std::to_string(point.y());
  }

  WindowManagerAnswers windowManager;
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
  Settled(WindowOf(app.screen<Form17>()));
  Click(app.screen<Form17>(), "Command1");
  // At the top of the work area, a few pixels apart, even the tallest
  // window fits whole, so none is moved to fit and a drift shows.
  const QPoint corner = WindowOf(menu(app))->screen()->availableGeometry().topLeft();
  int number = 0;
  for (const Change& change : changes) {
    ++number;
    QWidget* window = WindowOf(change.from(app));
    Settled(window);
    if (number % 2 == 1) DragTo(window, corner + QPoint(30 + 4 * number, number % 5));
    const QPoint stood = Settled(window);
    const QMargins frame = FrameOf(window);
    Click(change.from(app), change.button);
    Form& shown = change.to(app);
    const std::string what = "change " + std::to_string(number) + " to " + shown.Name();
    ASSERT_TRUE(Shown(shown)) << what;
    EXPECT_EQ(Text(Settled(WindowOf(shown))), Text(stood)) << what;
    EXPECT_EQ(FrameOf(WindowOf(shown)), frame) << what;
    ExpectInsideWorkArea(WindowOf(shown), what);
  }
}

// The user has dragged the small menu down to the panel; the tall journal
// that takes its place moves up just far enough to stand whole above it,
// and the menu that comes back stands whole there too.
TEST_F(WindowManagerGui, NoWindowOpensUnderThePanel) {
  app.screen<Form17>().Show();
  Settled(WindowOf(app.screen<Form17>()));
  ExpectInsideWorkArea(WindowOf(app.screen<Form17>()), "the edition screen");
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  QWidget* menuWindow = WindowOf(menu);
  Settled(menuWindow);
  const QRect area = menuWindow->screen()->availableGeometry();
  const QMargins frame = FrameOf(menuWindow);
  const int menuBottom = area.bottom() + 1 - menuWindow->height() - frame.top() - frame.bottom();
  DragTo(menuWindow, QPoint(area.left() + 50, menuBottom));
  const QPoint menuAt = Settled(menuWindow);
  ExpectInsideWorkArea(menuWindow, "the dragged menu");

  Click(menu, "Command2");
  QWidget* journal = WindowOf(app.screen<form2>());
  ASSERT_TRUE(Shown(app.screen<form2>()));
  const QPoint journalAt = Settled(journal);
  ExpectInsideWorkArea(journal, "the journal");
  EXPECT_EQ(journalAt.x(), menuAt.x()) << "the journal moved sideways";
  EXPECT_EQ(journal->geometry().bottom() + frame.bottom(), area.bottom())
      << "the journal stands higher than it needs to";

  Click(app.screen<form2>(), "Command6");
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(Text(Settled(menuWindow)), Text(journalAt));
  ExpectInsideWorkArea(menuWindow, "the menu back");
}

TEST_F(WindowManagerGui, AStatementsCloseBoxShowsTheMenuWhereTheStatementStood) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  const QPoint menuAt = Settled(WindowOf(menu));
  Click(menu, "Command3");
  Click(app.screen<Form9>(), "Command1");
  auto& statement = app.screen<Form10>();
  ASSERT_TRUE(Shown(statement));
  QWidget* statementWindow = WindowOf(statement);
  Settled(statementWindow);

  // The user drags the statement elsewhere before closing it, near the
  // screen's top left corner, where it stands whole.
  DragTo(statementWindow, statementWindow->screen()->availableGeometry().topLeft() + QPoint(40, 3));
  const QPoint statementAt = Settled(statementWindow);
  ASSERT_NE(Text(statementAt), Text(menuAt)) << "the window manager did not move the statement";
  statementWindow->close();

  ASSERT_FALSE(Shown(statement));
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(Text(Settled(WindowOf(menu))), Text(statementAt));
}

}  // namespace
}  // namespace ledgerdesk::testing
