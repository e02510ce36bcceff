/*
 * Each case drives the app into a state through the screens' own buttons, presses the close box of
 * one window, and checks whether the program ended and which screens remain shown. The
 * parameterized fixture runs every entry of the case table on its own app; PrintTo gives each
 * case's name in failure messages. Two helpers open both books in opposite orders so that one
 * book's monthly statements sit beside the other book's menu.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "shell/close_box.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "shell/form48.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

using testing::Shown;

// The user's way to a state (through the screens' own buttons), the window
// closed, and what is shown afterwards.
struct Closing {
  // Also becomes the gtest case name through the name generator below, so it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  // Runs first, on the app that the fixture makes anew for each test.
  std::function<void(App&)> before;
  // Called only after before has run, so it picks the window in the state before reached.
  std::function<Form&(App&)> closed;
  // When true, the desktop must report the end and the shown screens must be unchanged, so
  // shownAfter is left empty.
  bool ends;
  // Compared as a whole vector with what Shown returns, so both the names and their order must
  // match.
  std::vector<std::string> shownAfter;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

// Showing Form17 before each click lets OpenPlain and OpenTaxed run in either order, whatever the
// first click left shown.
void OpenPlain(App& app) {
  app.screen<Form17>().Show();
  app.screen<Form17>().Command1.Click();
}

void OpenTaxed(App& app) {
  app.screen<Form17>().Show();
  app.screen<Form17>().Command2.Click();
}

// Both books open, then one book's monthly statements from its statements
// menu: the other book's menu stays shown, so only the close box can bring
// back the screen's own menu.
void PlainMonthlyBesideTheTaxedMenu(App& app) {
  // The plain book is opened first and the taxed book second, so the taxed menu stays shown beside
  // the plain monthly screens.
  OpenPlain(app);
  OpenTaxed(app);
  app.screen<Form13>().Command3.Click();
  app.screen<Form9>().Command2.Click();
}

// The mirror case: the taxed book is opened first, so after the close the expected list names
// Form19 before Form13.
void TaxedMonthlyBesideThePlainMenu(App& app) {
  OpenTaxed(app);
  OpenPlain(app);
  app.screen<Form19>().Command4.Click();
  app.screen<Form26>().Command2.Click();
}

class CloseBox : public testing::AppTest, public ::testing::WithParamInterface<Closing> {};

// A case whose ends flag is true shows that closing a menu or the edition screen ends the program.
// Every other case must leave at least its listed screens shown.
TEST_P(CloseBox, EndsOnTheMenusAndTheEditionScreenAndNeverLeavesNoWindow) {
  const Closing& closing = GetParam();
  closing.before(app);
  // Taken before the close so that an ending case can prove the close box neither showed nor hid
  // anything.
  const std::vector<std::string> shownBefore = Shown(app);
  CloseBoxPressed(app, closing.closed(app));
  EXPECT_EQ(desktop.Ended(), closing.ends);
  // For the case "LastPlainScreenBringsBackThePlainMenu", form2 is closed and the only screen left
  // shown is expected to be Form13.
  EXPECT_EQ(Shown(app), closing.ends ? shownBefore : closing.shownAfter);
}

const Closing kClosings[] = {
    {"EditionScreenEnds", [](App& a) { a.screen<Form17>().Show(); },
     [](App& a) -> Form& { return a.screen<Form17>(); }, true, {}},
    {"PlainMenuEnds", OpenPlain, [](App& a) -> Form& { return a.screen<Form13>(); }, true, {}},
    {"TaxedMenuEnds", OpenTaxed, [](App& a) -> Form& { return a.screen<Form19>(); }, true, {}},
    {"LastPlainScreenBringsBackThePlainMenu",
     [](App& a) {
       OpenPlain(a);
       a.screen<Form13>().Command2.Click();
     },
     [](App& a) -> Form& { return a.screen<form2>(); }, false, {"Form13"}},
    {"LastTaxedScreenBringsBackTheTaxedMenu",
     [](App& a) {
       OpenTaxed(a);
       a.screen<Form19>().Command4.Click();
     },
     [](App& a) -> Form& { return a.screen<Form26>(); },
     false, {"Form19"}},
    {"APageOverItsScreenLeavesTheScreen",
     [](App& a) {
       OpenPlain(a);
       a.screen<Form13>().Command2.Click();
       a.screen<Form16>().Show();
     },
     [](App& a) -> Form& { return a.screen<Form16>(); }, false, {"form2"}},
    {"TheMenuOfTheScreensOwnBook",
     [](App& a) {
       OpenPlain(a);
       OpenTaxed(a);
       a.screen<Form13>().Command3.Click();
       // With the taxed menu hidden, only the plain menu is expected to come back when Form9 is
       // closed.
       a.screen<Form19>().Hide();
     },
     [](App& a) -> Form& { return a.screen<Form9>(); }, false, {"Form13"}},
    {"AnAnnualStatementShowsItsOwnBooksMenu",
     [](App& a) {
       OpenPlain(a);
       OpenTaxed(a);
       a.screen<Form13>().Command3.Click();  // the statements menu
       a.screen<Form9>().Command1.Click();   // the annual statements
       a.screen<Form10>().Command2.Click();  // on to the balance sheet
       // The taxed menu is hidden, so expecting Form13 alone shows that Form11 brings back its own
       // book's menu.
       a.screen<Form19>().Hide();
     },
     [](App& a) -> Form& { return a.screen<Form11>(); }, false, {"Form13"}},
    {"ATaxedAnnualStatementShowsItsOwnBooksMenu",
     [](App& a) {
       OpenTaxed(a);
       OpenPlain(a);
       a.screen<Form19>().Command4.Click();  // the statements menu
       a.screen<Form26>().Command1.Click();  // the annual statements
       a.screen<Form13>().Hide();
     },
     [](App& a) -> Form& { return a.screen<Form27>(); }, false, {"Form19"}},
    {"TheBooksMenuWhateverElseIsOpen",
     [](App& a) {
       OpenTaxed(a);
       a.screen<Form19>().Command2.Click();  // the set-up screen
       // Form18 is still shown here, which is why the expected list after closing Form24 includes
       // it after Form19.
       a.screen<Form18>().Command3.Click();  // on to the accounts; set-up stays shown
       a.screen<Form20>().Command4.Click();  // back to the menu
       a.screen<Form19>().Command3.Click();  // the journal
     },
     [](App& a) -> Form& { return a.screen<Form24>(); }, false, {"Form19", "Form18"}},
    {"AHelpPageOnlyCloses",
     [](App& a) {
       OpenTaxed(a);
       a.screen<Form19>().Command3.Click();
       a.screen<Form24>().Command5.Click();
     },
     [](App& a) -> Form& { return a.screen<Form48>(); }, false, {"Form24"}},
    {"AScreenTakesItsPageOnTopAlong",
     [](App& a) {
       OpenPlain(a);
       a.screen<Form13>().Command2.Click();
       // The page opened by Command3 sits on top of form2; closing form2 is expected to take it
       // along and leave only Form13.
       a.screen<form2>().Command3.Click();
     },
     [](App& a) -> Form& { return a.screen<form2>(); }, false, {"Form13"}},
    {"TheTaxedJournalTakesItsHelpPageAlong",
     [](App& a) {
       OpenTaxed(a);
       a.screen<Form19>().Command3.Click();
       a.screen<Form24>().Command5.Click();
     },
     [](App& a) -> Form& { return a.screen<Form24>(); }, false, {"Form19"}},
    {"TheTaxedLedgerTakesItsHelpPageAlong",
     [](App& a) {
       OpenTaxed(a);
       a.screen<Form19>().Command3.Click();
       a.screen<Form24>().Command1.Click();
       a.screen<Form25>().Command7.Click();
     },
     [](App& a) -> Form& { return a.screen<Form25>(); }, false, {"Form19"}},
    {"InformationPageBeforeAnyBook",
     [](App& a) {
       a.screen<Form17>().Show();
       a.screen<Form17>().Command4.Click();
     },
     [](App& a) -> Form& { return a.screen<Form34>(); }, false, {"Form17"}},
    {"PlainMonthlyProfitAndLossShowsThePlainMenu", PlainMonthlyBesideTheTaxedMenu,
     [](App& a) -> Form& { return a.screen<Form5>(); }, false, {"Form13", "Form19"}},
    {"PlainMonthlyBalanceSheetShowsThePlainMenu",
     [](App& a) {
       PlainMonthlyBesideTheTaxedMenu(a);
       a.screen<Form5>().Command14.Click();
     },
     [](App& a) -> Form& { return a.screen<Form12>(); }, false, {"Form13", "Form19"}},
    {"TaxedMonthlyProfitAndLossShowsTheTaxedMenu", TaxedMonthlyBesideThePlainMenu,
     [](App& a) -> Form& { return a.screen<Form29>(); }, false, {"Form19", "Form13"}},
    {"TaxedMonthlyBalanceSheetShowsTheTaxedMenu",
     [](App& a) {
       TaxedMonthlyBesideThePlainMenu(a);
       a.screen<Form29>().Command14.Click();
     },
     [](App& a) -> Form& { return a.screen<Form30>(); }, false, {"Form19", "Form13"}},
    {"NoBookAndNothingLeftShowsTheEditionScreen",
     [](App& a) { a.screen<Form36>().Show(); },
     [](App& a) -> Form& { return a.screen<Form36>(); }, false, {"Form17"}},
};

// The lambda turns each case's name field into the test name that the gtest listing shows.
INSTANTIATE_TEST_SUITE_P(Windows, CloseBox, ::testing::ValuesIn(kClosings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ledgerdesk
