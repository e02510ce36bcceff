// Where the two ledger screens put their widgets.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/app.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "support/both_books.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

// The widgets that play the same part on both books' ledger screens.
struct LedgerWidgets {
  // The fields are references into the screen that app.screen returned, so a LedgerWidgets is
  // usable only while that screen object lives in the app.
  const Form& screen;
  const Widget& title;
  const Widget& codeHeading;
  const Widget& codeBox;
  const Widget& hint;
  const Widget& ok;
  const Widget& accountName;
  const Widget& clear;
  const Widget& grid;
};

// Each book's ledger screen, by the parts its widgets play.
struct LedgerCase {
  Book book;
  // A plain function pointer: the capture-less lambdas in the instantiation convert to it, and
  // each maps the fixture's app to its book's widgets.
  LedgerWidgets (*of)(App&);
};

// Lets gtest name a failing case by its book instead of printing the struct's bytes.
void PrintTo(const LedgerCase& c, std::ostream* out) { *out << BookNameOf(c.book); }

class LedgerScreenPlaces : public ScreenPlacesTest, public ::testing::WithParamInterface<LedgerCase> {
 protected:
  // Builds the widget set afresh from the fixture's app on each call, so every test reads the
  // screen that the current app holds.
  LedgerWidgets Ledger() { return GetParam().of(app); }
};

// The window's margin at its left and top edges, kept at its right and
// bottom edges too.
constexpr int kMargin = 120;

// The row's order is heading, code box, OK, account name, clear. The title sits at the margin
// above the row and reaches at least as far right as the clear button.
TEST_P(LedgerScreenPlaces, TheCodeRowRunsUnderTheTitleWithTheHintUnderTheCodeBox) {
  const LedgerWidgets w = Ledger();
  ExpectRow(w.screen, {&w.codeHeading, &w.codeBox, &w.ok, &w.accountName, &w.clear});
  const Place title = PlaceIn(w.screen, w.title);
  EXPECT_EQ(title.top, kMargin);
  EXPECT_EQ(title.left, kMargin);
  EXPECT_GE(title.Right(), PlaceIn(w.screen, w.clear).Right()) << "the title spans the row";
  ExpectAbove(w.screen, w.title, w.codeHeading);

  ExpectAbove(w.screen, w.codeBox, w.hint);
  const Place box = PlaceIn(w.screen, w.codeBox);
  const Place hint = PlaceIn(w.screen, w.hint);
  EXPECT_LE(hint.left, box.left);
  EXPECT_GE(hint.Right(), box.Right());
  // The hint covers the code box horizontally, and its top is at most one margin below the box's
  // bottom.
  EXPECT_LE(hint.top - box.Bottom(), kMargin) << "the hint stands right under the box";
}

TEST_P(LedgerScreenPlaces, TheGridFillsTheScreenUnderTheRows) {
  const LedgerWidgets w = Ledger();
  for (const Widget* above : {&w.title, &w.codeHeading, &w.codeBox, &w.hint, &w.ok,
                              &w.accountName, &w.clear}) {
    ExpectAbove(w.screen, *above, w.grid);
  }
  // The grid's right and bottom edges stand one margin inside the inner area, matching the title's
  // left and top margin.
  const InnerArea area = *w.screen.Area();
  const Place grid = PlaceIn(w.screen, w.grid);
  EXPECT_EQ(grid.Right(), area.width - kMargin);
  EXPECT_EQ(grid.Bottom(), area.height - kMargin);
}

TEST_P(LedgerScreenPlaces, EveryWidgetStandsInsideAndApart) {
  ExpectPlacesInsideAndApart(Ledger().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Books, LedgerScreenPlaces,
    ::testing::Values(LedgerCase{Book::Plain,
                                 [](App& app) -> LedgerWidgets {
                                   const Form3& s = app.screen<Form3>();
                                   // Braced initializers follow the field order of LedgerWidgets:
                                   // screen, title, heading, code box, hint, OK, name, clear,
                                   // grid. Plain's title is Label6 and its heading is Label1.
                                   return {s,         s.Label6,   s.Label1,
                                           s.Text1,   s.Label5,   s.Command1,
                                           s.Label4,  s.Command3, s.MSFlexGrid1};
                                 }},
                      LedgerCase{Book::Taxed,
                                 [](App& app) -> LedgerWidgets {
                                   // On the taxed screen the title is Label1, the heading Label2
                                   // and the hint Label3, and clear is Command2 rather than
                                   // Command3.
                                   const Form25& s = app.screen<Form25>();
                                   return {s,         s.Label1,   s.Label2,
                                           s.Text1,   s.Label3,   s.Command1,
                                           s.Label4,  s.Command2, s.MSFlexGrid1};
                                 }}),
    [](const auto& test) { return std::string(BookNameOf(test.param.book)); });

// A fixture without a book parameter, for buttons that only one of the two screens has.
class LedgerScreenPlacesOfOneBook : public AppTest {};

TEST_F(LedgerScreenPlacesOfOneBook, ThePlainButtonsStandInAColumnAtTheLeftEdgeBesideTheGrid) {
  const Form3& s = app.screen<Form3>();
  // Command4 is the button the print tests press. With Command2 and Command6 it forms a left
  // column that starts level with the grid's top.
  ExpectColumn(s, {&s.Command4, &s.Command2, &s.Command6});
  EXPECT_EQ(PlaceIn(s, s.Command4).left, kMargin);
  EXPECT_EQ(PlaceIn(s, s.Command4).top, PlaceIn(s, s.MSFlexGrid1).top);
  ExpectLeftOf(s, s.Command6, s.MSFlexGrid1);
  ExpectAbove(s, s.Label5, s.Command4);
  const Place support = PlaceIn(s, s.Command6);
  EXPECT_EQ(support.width, support.height) << "the support button is square";
}

TEST_F(LedgerScreenPlacesOfOneBook, TheTaxedTaxButtonsStandTopRightAndTheHelpUnderOk) {
  const Form25& s = app.screen<Form25>();
  // Command5 and Command6 are the input-tax and output-tax buttons the tax ledger tests press.
  // They stand in a column whose top and right edges keep the margin.
  ExpectColumn(s, {&s.Command5, &s.Command6});
  EXPECT_EQ(PlaceIn(s, s.Command5).top, kMargin);
  EXPECT_EQ(PlaceIn(s, s.Command5).Right(), s.Area()->width - kMargin);
  ExpectLeftOf(s, s.Label1, s.Command5);
  ExpectAbove(s, s.Command6, s.Command2);

  // The print button Command4 leads this row at the left margin, ahead of the code heading and
  // box.
  ExpectRow(s, {&s.Command4, &s.Command3, &s.Label2, &s.Text1});
  EXPECT_EQ(PlaceIn(s, s.Command4).left, kMargin);
  // The hint stands under the heading and the code box together.
  EXPECT_EQ(PlaceIn(s, s.Label3).left, PlaceIn(s, s.Label2).left);
  EXPECT_EQ(PlaceIn(s, s.Label3).Right(), PlaceIn(s, s.Text1).Right());
  // The help under "O　K".
  ExpectColumn(s, {&s.Command1, &s.Command7});
  // The help button Command7 sits under OK and above the grid.
  ExpectAbove(s, s.Command7, s.MSFlexGrid1);
}

}  // namespace
}  // namespace ledgerdesk::testing
