// Where the account-table screens put their widgets.

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/app.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

// Adds nothing to ScreenPlacesTest; it gives these layout checks their own suite name while `app`
// and the Expect helpers come from the base.
class AccountScreenPlaces : public ScreenPlacesTest {};

// The registration rows stand beside the grid, not above it: with lists of
// five codes they would push the grid's foot off a laptop's screen.
TEST_F(AccountScreenPlaces, ThePlainBalanceSheetTableReadsItsTwoRowsLeftToRightBesideTheGrid) {
  const Form6& s = app.screen<Form6>();
  // Each list gives its widgets in the order the row must read from left to right, so swapping two
  // entries changes what ExpectRow checks.
  const std::initializer_list<const Widget*> names = {&s.Label3, &s.List1, &s.Label4,
                                                      &s.Text1,  &s.Label5, &s.Command2};
  const std::initializer_list<const Widget*> amounts = {&s.Label6, &s.List2, &s.Label7,
                                                        &s.Text2,  &s.Label8, &s.Command3};
  // The five buttons form a third row, below the two registration rows and the Label2 notice.
  const std::initializer_list<const Widget*> buttons = {&s.Command1, &s.Command4, &s.Command5,
                                                        &s.Command6, &s.Command7};
  ExpectRow(s, names);
  ExpectRow(s, amounts);
  ExpectRow(s, buttons);
  ExpectAbove(s, s.Label1, s.MSFlexGrid1);
  // Every widget of the names row must sit above Label6, the first widget of the amounts row,
  // which puts the names row above the amounts row; each must also lie right of the grid.
  for (const Widget* name : names) {
    ExpectAbove(s, *name, s.Label6);
    ExpectLeftOf(s, s.MSFlexGrid1, *name);
  }
  // Text3 comes under the amounts row, Label2 under Text3, and the buttons under Label2, so the
  // right-hand column stacks from top to bottom in that order.
  for (const Widget* amount : amounts) {
    ExpectAbove(s, *amount, s.Text3);
    ExpectLeftOf(s, s.MSFlexGrid1, *amount);
  }
  ExpectAbove(s, s.Text3, s.Label2);
  for (const Widget* button : buttons) {
    ExpectAbove(s, s.Label2, *button);
    ExpectLeftOf(s, s.MSFlexGrid1, *button);
  }
}

// Form7 and Form21 share one shape: a single input row right of the grid, Text2 under its button,
// and a row of buttons under Text2.
TEST_F(AccountScreenPlaces, ThePLTablesReadTheirInputRowLeftToRightBesideTheGrid) {
  const Form7& plain = app.screen<Form7>();
  const std::initializer_list<const Widget*> plainRow = {&plain.Label3, &plain.List1,
                                                         &plain.Text1, &plain.Command1};
  ExpectRow(plain, plainRow);
  ExpectAbove(plain, plain.Label1, plain.Label2);
  ExpectAbove(plain, plain.Label2, plain.MSFlexGrid1);
  ExpectAbove(plain, plain.Command1, plain.Text2);
  for (const Widget* widget : plainRow) ExpectLeftOf(plain, plain.MSFlexGrid1, *widget);
  // The button rows of the two screens list their commands in different orders, so each list must
  // follow its own screen.
  ExpectRow(plain, {&plain.Command4, &plain.Command5, &plain.Command6, &plain.Command2});
  ExpectAbove(plain, plain.Text2, plain.Command4);

  const Form21& taxed = app.screen<Form21>();
  // The taxed row holds seven widgets against the plain row's four, because it has a second list
  // and label.
  const std::initializer_list<const Widget*> taxedRow = {
      &taxed.Label5, &taxed.List2, &taxed.Label3, &taxed.Text1,
      &taxed.Label4, &taxed.List1, &taxed.Command1};
  ExpectRow(taxed, taxedRow);
  ExpectAbove(taxed, taxed.Label1, taxed.Label2);
  ExpectAbove(taxed, taxed.Label2, taxed.MSFlexGrid1);
  ExpectAbove(taxed, taxed.Command1, taxed.Text2);
  for (const Widget* widget : taxedRow) ExpectLeftOf(taxed, taxed.MSFlexGrid1, *widget);
  ExpectRow(taxed, {&taxed.Command5, &taxed.Command4, &taxed.Command2, &taxed.Command3});
  ExpectAbove(taxed, taxed.Text2, taxed.Command5);
}

TEST_F(AccountScreenPlaces, TheTaxedBalanceSheetTableStacksItsRowsAboveTheButtonsRightOfTheGrid) {
  const Form20& s = app.screen<Form20>();
  const std::initializer_list<const Widget*> rows = {
      &s.Label5, &s.List1, &s.Label2, &s.Text1, &s.Command1, &s.Label7,  &s.Label6, &s.List2,
      &s.Label3, &s.Text2, &s.Command2, &s.Label10, &s.Label9, &s.List4, &s.Label4, &s.List3,
      &s.Command8};
  const std::initializer_list<const Widget*> buttons = {&s.Command3, &s.Command4, &s.Command5,
                                                        &s.Command6, &s.Command7};
  // Three input rows, the third ending in Command8 instead of a label, with their first labels
  // lined up in one column.
  ExpectRow(s, {&s.Label5, &s.List1, &s.Label2, &s.Text1, &s.Command1, &s.Label7});
  ExpectRow(s, {&s.Label6, &s.List2, &s.Label3, &s.Text2, &s.Command2, &s.Label10});
  ExpectRow(s, {&s.Label9, &s.List4, &s.Label4, &s.List3, &s.Command8});
  ExpectColumn(s, {&s.Label5, &s.Label6, &s.Label9});
  ExpectRow(s, buttons);
  ExpectAbove(s, s.Label1, s.MSFlexGrid1);
  for (const Widget* widget : rows) ExpectLeftOf(s, s.MSFlexGrid1, *widget);
  // Only the third row's widgets are checked against Text3; the first two rows are placed only by
  // the row and column checks and by lying right of the grid.
  for (const Widget* row : std::initializer_list<const Widget*>{&s.Label9, &s.List4, &s.Label4,
                                                                &s.List3, &s.Command8}) {
    ExpectAbove(s, *row, s.Text3);
  }
  // The notice under the rows, the warning above the buttons.
  ExpectAbove(s, s.Text3, s.Label8);
  for (const Widget* button : buttons) {
    ExpectAbove(s, s.Label8, *button);
    ExpectLeftOf(s, s.MSFlexGrid1, *button);
  }
}

// Every account and the header in sight at once, and every column at its
// width at least.
TEST_F(AccountScreenPlaces, EveryGridShowsAllItsRowsAndColumnsOnASmallScreen) {
  const Form6& plainSheet = app.screen<Form6>();
  const Form7& plainPL = app.screen<Form7>();
  const Form20& taxedSheet = app.screen<Form20>();
  const Form21& taxedPL = app.screen<Form21>();
  // References, so each entry names a screen that `app` already holds and that screen's own grid.
  const struct {
    const Form& screen;
    const Grid& grid;
  } kTables[] = {{plainSheet, plainSheet.MSFlexGrid1},
                 {plainPL, plainPL.MSFlexGrid1},
                 {taxedSheet, taxedSheet.MSFlexGrid1},
                 {taxedPL, taxedPL.MSFlexGrid1}};
  for (const auto& [screen, grid] : kTables) {
    // Names the screen in any failure, since the same checks run for all four tables.
    SCOPED_TRACE(screen.Name());
    const Place place = PlaceIn(screen, grid);
    // The grid's height must fit every row, the header row included, at kGridRowTwips each; for a
    // 26-row grid that is 26 times kGridRowTwips.
    EXPECT_GE(place.height, grid.Rows() * kGridRowTwips);
    int columns = 0;
    // The sum of all column widths is the least width that shows every column without cutting one
    // off.
    for (int col = 0; col < grid.Cols(); ++col) columns += grid.ColWidth(col);
    EXPECT_GE(place.width, columns);
    ExpectPlacesInsideAndApart(screen);
    // Area() is optional; ASSERT ends the whole test on a missing area, so the tables after it in
    // kTables go unchecked.
    ASSERT_TRUE(screen.Area().has_value());
    // The screen must fit kSmallScreenArea in both directions.
    EXPECT_LE(screen.Area()->width, kSmallScreenArea.width);
    EXPECT_LE(screen.Area()->height, kSmallScreenArea.height);
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
