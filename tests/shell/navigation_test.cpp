/*
 * Table-driven checks of which screens are visible after a button press. Each Move shows its
 * screens in order, presses one button and compares testing::Shown with the names expected. The
 * Navigation test also requires that the program has not ended and that no message appeared.
 * EndButton checks that each menu's end button ends the desktop at once, leaves its menu visible
 * and leaves the data folder empty. ScreenTitles checks that every screen's caption is its name
 * and that it is created hidden.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "shell/form13.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/form32.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "shell/form37.h"
#include "shell/form38.h"
#include "shell/form39.h"
#include "shell/form40.h"
#include "shell/form41.h"
#include "shell/form47.h"
#include "shell/form48.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

using ScreenRef = std::function<Form&(App&)>;
using Action = std::function<void(App&)>;

// The screen is looked up only when the function runs, through the App passed in, so the tables
// can be built before any App exists.
template <typename T>
ScreenRef On() {
  return [](App& app) -> Form& { return app.screen<T>(); };
}

// Takes a pointer to a CommandButton member of T. Where a row omits T, as in
// Press(&Form32::Command1), it is deduced from that pointer.
template <typename T>
Action Press(CommandButton T::*button) {
  return [button](App& app) { (app.screen<T>().*button).Click(); };
}

// Presses the same button twice, as a user who clicks again.
template <typename T>
Action PressTwice(CommandButton T::*button) {
  // The Form25 row uses this to show that a second press adds no second help page.
  return [button](App& app) {
    (app.screen<T>().*button).Click();
    (app.screen<T>().*button).Click();
  };
}

// One row of the navigation: the screens shown before (in showing order),
// the button pressed, and every screen shown afterwards (in creation order).
struct Move {
  const char* name;
  // Screens are shown in this order, so a help page listed after its working screen is shown on
  // top of it.
  std::vector<ScreenRef> shownBefore;
  Action press;
  // Names are compared exactly as Shown reports them, so lower-case "form2" differs from "Form2".
  std::vector<std::string> shownAfter;
};

// Lets gtest name a failing row by its move.
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

using testing::Shown;

class Navigation : public testing::AppTest, public ::testing::WithParamInterface<Move> {};

TEST_P(Navigation, ShowsTheTargetAndHidesOnlyWhatItLeaves) {
  const Move& move = GetParam();
  // Showing goes through app.screen, so each listed screen is reached before the press.
  for (const ScreenRef& screen : move.shownBefore) screen(app).Show();
  move.press(app);
  EXPECT_EQ(Shown(app), move.shownAfter);
  EXPECT_FALSE(desktop.Ended());
  EXPECT_TRUE(desktop.Messages().empty());
}

// In Form16_CloseAfterLeavingTheJournal, Form13 is visible with Form16 on top. Closing Form16
// leaves both Form13 and form2 shown, listed in creation order.
const Move kMoves[] = {
    // The plain menu.
    {"Form13_Explanation", {On<Form13>()}, Press<Form13>(&Form13::Command4), {"Form14"}},
    {"Form13_SetUp", {On<Form13>()}, Press<Form13>(&Form13::Command5), {"form4"}},
    {"Form13_Journal", {On<Form13>()}, Press<Form13>(&Form13::Command2), {"form2"}},
    {"Form13_Statements", {On<Form13>()}, Press<Form13>(&Form13::Command3), {"Form9"}},
    {"Form13_Support", {On<Form13>()}, Press<Form13>(&Form13::Command6), {"Form47"}},
    // The taxed menu.
    {"Form19_Explanation", {On<Form19>()}, Press<Form19>(&Form19::Command1), {"Form22"}},
    {"Form19_SetUp", {On<Form19>()}, Press<Form19>(&Form19::Command2), {"Form18"}},
    {"Form19_Journal", {On<Form19>()}, Press<Form19>(&Form19::Command3), {"Form24"}},
    {"Form19_Statements", {On<Form19>()}, Press<Form19>(&Form19::Command4), {"Form26"}},
    {"Form19_RateLeavesTheMenu", {On<Form19>()}, Press<Form19>(&Form19::Command6), {"Form19"}},
    // Explanation pages.
    {"Form14_Next", {On<Form14>()}, Press<Form14>(&Form14::Command1), {"Form15"}},
    {"Form15_Menu", {On<Form15>()}, Press<Form15>(&Form15::Command1), {"Form13"}},
    {"Form22_Next", {On<Form22>()}, Press<Form22>(&Form22::Command1), {"Form23"}},
    {"Form23_Menu", {On<Form23>()}, Press<Form23>(&Form23::Command1), {"Form19"}},
    // Help pages on top of a working screen.
    {"Form16_Close", {On<form2>(), On<Form16>()}, Press<Form16>(&Form16::Command1), {"form2"}},
    {"Form16_CloseAfterLeavingTheJournal",
     {On<Form13>(), On<Form16>()}, Press<Form16>(&Form16::Command1), {"Form13", "form2"}},
    {"Form48_Close", {On<Form24>(), On<Form48>()}, Press<Form48>(&Form48::Command1), {"Form24"}},
    {"Form48_CloseAfterLeavingTheJournal",
     {On<Form19>(), On<Form48>()}, Press<Form48>(&Form48::Command1), {"Form19"}},
    {"Form32_Close", {On<Form25>(), On<Form32>()}, Press(&Form32::Command1), {"Form25"}},
    {"Form32_CloseAfterLeavingTheLedger",
     {On<Form19>(), On<Form32>()}, Press(&Form32::Command1), {"Form19"}},
    // The journal screens' ways to their help and to the paid support.
    {"form2_Help", {On<form2>()}, Press(&form2::Command3), {"form2", "Form16"}},
    {"Form24_Help", {On<Form24>()}, Press(&Form24::Command5), {"Form24", "Form48"}},
    {"form2_PaidSupportUpper", {On<form2>()}, Press(&form2::Command7), {"Form37"}},
    {"form2_PaidSupportLower", {On<form2>()}, Press(&form2::Command8), {"Form37"}},
    // The taxed ledger's help opens on top, once however often it is pressed.
    {"Form25_Help", {On<Form25>()}, PressTwice<Form25>(&Form25::Command7), {"Form25", "Form32"}},
    {"Form25_Menu", {On<Form25>()}, Press<Form25>(&Form25::Command3), {"Form19"}},
    {"Form3_Menu", {On<Form3>()}, Press<Form3>(&Form3::Command2), {"Form13"}},
    {"Form3_PaidSupport", {On<Form3>()}, Press<Form3>(&Form3::Command6), {"Form37"}},
    // The edition screen's information pages.
    // A page on top goes with its screen, whichever button leaves it.
    {"form2_MenuTakesItsHelpPage", {On<form2>(), On<Form16>()}, Press(&form2::Command6),
     {"Form13"}},
    {"form2_PaidSupportTakesItsHelpPage", {On<form2>(), On<Form16>()}, Press(&form2::Command7),
     {"Form37"}},
    {"Form24_MenuTakesItsHelpPage", {On<Form24>(), On<Form48>()}, Press(&Form24::Command3),
     {"Form19"}},
    {"Form24_LedgerTakesItsHelpPage", {On<Form24>(), On<Form48>()}, Press(&Form24::Command1),
     {"Form25"}},
    {"Form25_MenuTakesItsHelpPage", {On<Form25>(), On<Form32>()}, Press<Form25>(&Form25::Command3),
     {"Form19"}},
    {"Form17_OpeningABookTakesItsPages", {On<Form17>(), On<Form36>(), On<Form34>()},
     Press(&Form17::Command1), {"Form13"}},
    {"Form17_FilingSupport", {On<Form17>()}, Press(&Form17::Command3), {"Form17", "Form36"}},
    {"Form17_AboutTheProgram", {On<Form17>()}, Press(&Form17::Command4), {"Form17", "Form34"}},
    {"Form36_Back", {On<Form17>(), On<Form36>()}, Press(&Form36::Command2), {"Form17"}},
    {"Form36_BackWhileABookIsOpen",
     {On<Form13>(), On<Form36>()}, Press(&Form36::Command2), {"Form13", "Form17"}},
    {"Form34_Back", {On<Form17>(), On<Form34>()}, Press(&Form34::Command1), {"Form17"}},
    {"Form34_BackWhileABookIsOpen",
     {On<Form19>(), On<Form34>()}, Press(&Form34::Command1), {"Form19", "Form17"}},
    // The support corners.
    {"Form47_PaidSupport", {On<Form47>()}, Press(&Form47::Command1), {"Form37"}},
    {"Form9_PaidSupport", {On<Form9>()}, Press<Form9>(&Form9::Command5), {"Form37"}},
    {"Form37_Topic1", {On<Form37>()}, Press(&Form37::Command1), {"Form38"}},
    {"Form37_Topic2", {On<Form37>()}, Press(&Form37::Command2), {"Form39"}},
    {"Form37_Topic3", {On<Form37>()}, Press(&Form37::Command3), {"Form40"}},
    {"Form37_Topic4", {On<Form37>()}, Press(&Form37::Command4), {"Form41"}},
    {"Form37_Journal", {On<Form37>()}, Press(&Form37::Command5), {"form2"}},
    {"Form37_Menu", {On<Form37>()}, Press(&Form37::Command6), {"Form13"}},
    {"Form38_Back", {On<Form38>()}, Press<Form38>(&Form38::Command1), {"Form37"}},
    {"Form39_Back", {On<Form39>()}, Press<Form39>(&Form39::Command1), {"Form37"}},
    {"Form40_Back", {On<Form40>()}, Press<Form40>(&Form40::Command1), {"Form37"}},
    {"Form41_Back", {On<Form41>()}, Press<Form41>(&Form41::Command1), {"Form37"}},
};

// Each row's name becomes the test's suffix, so the names in kMoves must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Rows, Navigation, ::testing::ValuesIn(kMoves),
                         [](const auto& test) { return std::string(test.param.name); });

// "終　　了" ends at once: nothing is hidden, nothing is written.
struct Ending {
  // Used only in the test's name and failure output.
  const char* name;
  ScreenRef menu;
  Action press;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndButton : public testing::AppTest, public ::testing::WithParamInterface<Ending> {};

// Unlike a move, ending is checked on the desktop, not on which screens remain.
TEST_P(EndButton, EndsTheProgramAtOnce) {
  GetParam().menu(app).Show();
  GetParam().press(app);
  EXPECT_TRUE(desktop.Ended());
  EXPECT_TRUE(desktop.Messages().empty());  // no question asked
  // The menu is still visible: ending hid nothing on the way out.
  EXPECT_TRUE(GetParam().menu(app).Visible());
  // The folder must hold no entry at all, so any file written while ending fails this.
  EXPECT_TRUE(std::filesystem::is_empty(data.Folder()));
}

// One row for each menu's end button: Command7 on Form13 and Command5 on Form19.
INSTANTIATE_TEST_SUITE_P(
    Menus, EndButton,
    ::testing::Values(Ending{"Plain", On<Form13>(), Press<Form13>(&Form13::Command7)},
                      Ending{"Taxed", On<Form19>(), Press<Form19>(&Form19::Command5)}),
    [](const auto& test) { return std::string(test.param.name); });

// Builds its own DataFolder, TestDesktop and App in that order, since the desktop takes the
// folder's root and the App takes the desktop.
TEST(ScreenTitles, EveryTitleBarShowsTheScreensOwnName) {
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  const std::vector<std::pair<ScreenRef, std::string>> screens = {
      {On<Form13>(), "Form13"}, {On<Form14>(), "Form14"}, {On<Form15>(), "Form15"},
      {On<Form16>(), "Form16"}, {On<Form17>(), "Form17"}, {On<Form19>(), "Form19"},
      {On<Form22>(), "Form22"}, {On<Form23>(), "Form23"}, {On<Form32>(), "Form32"},
      {On<Form34>(), "Form34"}, {On<Form36>(), "Form36"}, {On<Form37>(), "Form37"},
      {On<Form38>(), "Form38"}, {On<Form39>(), "Form39"}, {On<Form40>(), "Form40"},
      {On<Form41>(), "Form41"}, {On<Form47>(), "Form47"}, {On<Form48>(), "Form48"},
      {On<Form3>(), "form3"},   {On<Form25>(), "Form25"}, {On<Form9>(), "Form9"},
      {On<Form26>(), "Form26"},
  };
  // Form3 expects the caption "form3" in lower case, while every other screen listed matches its
  // type name.
  for (const auto& [screen, title] : screens) {
    EXPECT_EQ(screen(app).Caption(), title);
    // Each screen reached here is fresh and must not appear until something shows it.
    EXPECT_FALSE(screen(app).Visible()) << title << " is created hidden";
  }
}

}  // namespace
}  // namespace ledgerdesk
