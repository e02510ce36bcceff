#include <QScreen>

#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "setup/form4.h"
#include "shell/form13.h"
#include "shell/form17.h"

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

}  // namespace
}  // namespace ledgerdesk::testing
