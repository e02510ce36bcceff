/*
 * Walks the screens through their buttons and close boxes, checking after each step which windows
 * are shown and whether the program was asked to end, and checks the Japanese locale, Qt's
 * translations, the screen font and the save dialog's folder. Screens are fetched by type from the
 * fixture's app, so the same object is seen again after each click. Most tests start by showing
 * Form17 themselves. The dialog test builds a real qt::QtDesktop over the fixture's data folder.
 */
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLocale>

#include "journal/form24.h"
#include "ledger/form25.h"
#include "qt/japanese_font.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/setup_screen.h"
#include "shell/form13.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form32.h"
#include "qt/gui_fixture.h"

namespace ledgerdesk::testing {
namespace {

class NavigationGui : public GuiTest {};

// Each step of the explanation pages hides the window it leaves: menu, Form14, Form15, and back to
// the menu.
TEST_F(NavigationGui, OpensThePlainBookAndWalksTheExplanationPages) {
  auto& edition = app.screen<Form17>();
  edition.Show();
  ASSERT_TRUE(Shown(edition));
  EXPECT_EQ(WindowOf(edition)->windowTitle(), QStringLiteral("Form17"));
  EXPECT_EQ(LabelText(edition, "Label1"), QStringLiteral("消費税の対応版の選択"));

  Click(edition, "Command1");
  auto& menu = app.screen<Form13>();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(edition));
  EXPECT_EQ(WindowOf(menu)->windowTitle(), QStringLiteral("Form13"));
  EXPECT_EQ(LabelText(menu, "menue"), QStringLiteral("ソラミ会計 不動産所得用"));
  EXPECT_EQ(Find<QPushButton>(menu, "Command7")->text(), QStringLiteral("終　　了"));

  Click(menu, "Command4");
  auto& firstPage = app.screen<Form14>();
  EXPECT_TRUE(Shown(firstPage));
  EXPECT_FALSE(Shown(menu));
  Click(firstPage, "Command1");
  auto& secondPage = app.screen<Form15>();
  EXPECT_TRUE(Shown(secondPage));
  EXPECT_FALSE(Shown(firstPage));
  Click(secondPage, "Command1");
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(secondPage));

  // Leaving by the menu's 終了 both asks the desktop to end and hides the menu.
  Click(menu, "Command7");
  EXPECT_TRUE(desktop.EndRequested());
  EXPECT_FALSE(Shown(menu));
}

// Closing a page returns to the menu without ending; only closing the menu itself asks for the
// end.
TEST_F(NavigationGui, ClosingAScreenByItsCloseBoxReturnsToTheMenu) {
  auto& edition = app.screen<Form17>();
  edition.Show();
  Click(edition, "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command4");
  auto& page = app.screen<Form14>();
  WindowOf(page)->close();
  EXPECT_FALSE(Shown(page));
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(desktop.EndRequested());
  WindowOf(menu)->close();
  EXPECT_TRUE(desktop.EndRequested());
}

// Form32 is opened from the ledger by Command7 and must close along with the ledger, leaving
// Form19 shown.
TEST_F(NavigationGui, TheLedgersCloseBoxTakesItsHelpPageAlong) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  Click(app.screen<Form19>(), "Command3");
  Click(app.screen<Form24>(), "Command1");
  auto& ledger = app.screen<Form25>();
  Click(ledger, "Command7");
  auto& help = app.screen<Form32>();
  ASSERT_TRUE(Shown(help));
  WindowOf(ledger)->close();
  EXPECT_FALSE(Shown(ledger));
  EXPECT_FALSE(Shown(help));
  EXPECT_TRUE(Shown(app.screen<Form19>()));
}

// The set-up screen is still shown when the journal opens; closing the journal must bring back
// Form19 all the same, without ending.
TEST_F(NavigationGui, TheJournalsCloseBoxShowsItsMenuOverTheSetUpScreenLeftOpen) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  auto& menu = app.screen<Form19>();
  Click(menu, "Command2");
  auto& setup = app.screen<Form18>();
  Click(setup, "Command3");  // on to the accounts; the set-up screen stays shown
  Click(app.screen<Form20>(), "Command4");
  Click(menu, "Command3");
  auto& journal = app.screen<Form24>();
  ASSERT_TRUE(Shown(journal));
  ASSERT_TRUE(Shown(setup));

  WindowOf(journal)->close();
  EXPECT_FALSE(Shown(journal));
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(desktop.EndRequested());
}

TEST_F(NavigationGui, RunsInTheJapaneseLocaleWhateverTheMachines) {
  // The English default is set first so the test shows that UseJapanese overrides whatever locale
  // was set; 5 January 2024 is a Friday, 金曜日.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  qt::UseJapanese();
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  EXPECT_EQ(QLocale().toString(QDate(2024, 1, 5), QStringLiteral("yyyy年M月d日 dddd")),
            QStringLiteral("2024年1月5日 金曜日"));
}

TEST_F(NavigationGui, TheSaveDialogOfFileCreationOpensInTheDataFolder) {
  qt::QtDesktop real(data.Root(), data.Folder());
  QString opened;
  // Any modal that is not a file dialog is passed over; the save dialog's folder is recorded and
  // the dialog rejected, so ShowSaveDialog returns no value.
  ModalScript cancel([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return false;
    opened = QDir::cleanPath(dialog->directory().absolutePath());
    dialog->reject();
    return true;
  }, "the save dialog to open");
  EXPECT_FALSE(real.ShowSaveDialog(std::string(kCreateFileFilter), {}).has_value());
  // Both sides are cleaned so that a trailing slash or dot segment cannot make the same folder
  // compare unequal.
  const QString folder = QDir::cleanPath(QString::fromStdString(data.Folder().string()));
  EXPECT_EQ(opened.toStdString(), folder.toStdString());
}

TEST_F(NavigationGui, QtsOwnDialogsSpeakJapanese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}

TEST_F(NavigationGui, UsesAJapaneseFont) {
  EXPECT_EQ(QApplication::font().family(), qt::ScreenFont().family());
  // QFontInfo reports the family actually resolved, so a requested font that fell back to another
  // is caught.
  QFontInfo shown(QApplication::font());
  EXPECT_TRUE(shown.family().contains(QStringLiteral("CJK"))) << shown.family().toStdString();
}

}  // namespace
}  // namespace ledgerdesk::testing
