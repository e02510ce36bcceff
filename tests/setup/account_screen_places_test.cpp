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

class AccountScreenPlaces : public ScreenPlacesTest {};

TEST_F(AccountScreenPlaces, ThePlainBalanceSheetTableReadsItsTwoRowsLeftToRightAboveTheGrid) {
  const Form6& s = app.screen<Form6>();
  ExpectRow(s, {&s.Label3, &s.List1, &s.Label4, &s.Text1, &s.Label5, &s.Command2});
  ExpectRow(s, {&s.Label6, &s.List2, &s.Label7, &s.Text2, &s.Label8, &s.Command3});
  ExpectAbove(s, s.Label1, s.Label3);
  for (const Widget* name : std::initializer_list<const Widget*>{
           &s.Label3, &s.List1, &s.Label4, &s.Text1, &s.Label5, &s.Command2}) {
    ExpectAbove(s, *name, s.Label6);
  }
  for (const Widget* amount : std::initializer_list<const Widget*>{
           &s.Label6, &s.List2, &s.Label7, &s.Text2, &s.Label8, &s.Command3}) {
    ExpectAbove(s, *amount, s.MSFlexGrid1);
  }
  ExpectAbove(s, s.MSFlexGrid1, s.Label2);
  for (const Widget* under : std::initializer_list<const Widget*>{
           &s.Text3, &s.Command1, &s.Command4, &s.Command5, &s.Command6, &s.Command7}) {
    ExpectAbove(s, s.MSFlexGrid1, *under);
  }
}

TEST_F(AccountScreenPlaces, ThePLTablesReadTheirInputRowLeftToRightAboveTheGrid) {
  const Form7& plain = app.screen<Form7>();
  ExpectRow(plain, {&plain.Label3, &plain.List1, &plain.Text1, &plain.Command1});
  ExpectAbove(plain, plain.Label1, plain.Label2);
  ExpectAbove(plain, plain.Label2, plain.Label3);
  ExpectAbove(plain, plain.Command1, plain.MSFlexGrid1);

  const Form21& taxed = app.screen<Form21>();
  ExpectRow(taxed, {&taxed.Label5, &taxed.List2, &taxed.Label3, &taxed.Text1, &taxed.Label4,
                    &taxed.List1, &taxed.Command1});
  ExpectAbove(taxed, taxed.Label1, taxed.Label2);
  ExpectAbove(taxed, taxed.Label2, taxed.Label5);
  ExpectAbove(taxed, taxed.Command1, taxed.MSFlexGrid1);
}

TEST_F(AccountScreenPlaces,
       TheTaxedBalanceSheetTableStacksItsRowsAboveTheButtonColumnLeftOfTheGrid) {
  const Form20& s = app.screen<Form20>();
  ExpectRow(s, {&s.Label5, &s.List1, &s.Label2, &s.Text1, &s.Command1, &s.Label7});
  ExpectRow(s, {&s.Label6, &s.List2, &s.Label3, &s.Text2, &s.Command2, &s.Label10});
  ExpectRow(s, {&s.Label9, &s.List4, &s.Label4, &s.List3, &s.Command8});
  ExpectColumn(s, {&s.Label5, &s.Label6, &s.Label9});
  ExpectColumn(s, {&s.Command3, &s.Command4, &s.Command5, &s.Command6, &s.Command7});
  for (const Widget* row : std::initializer_list<const Widget*>{&s.Label9, &s.List4, &s.Label4,
                                                                &s.List3, &s.Command8}) {
    ExpectAbove(s, *row, s.Command3);
    ExpectAbove(s, *row, s.MSFlexGrid1);
  }
  for (const Widget* button : std::initializer_list<const Widget*>{
           &s.Command3, &s.Command4, &s.Command5, &s.Command6, &s.Command7}) {
    ExpectLeftOf(s, *button, s.MSFlexGrid1);
  }
  // The notice in the top left corner, the warning at the bottom left.
  ExpectLeftOf(s, s.Text3, s.Label5);
  ExpectAbove(s, s.Text3, s.Command3);
  EXPECT_EQ(PlaceIn(s, s.Text3).left, PlaceIn(s, s.Command3).left);
  ExpectAbove(s, s.Command7, s.Label8);
  ExpectLeftOf(s, s.Label8, s.MSFlexGrid1);
  EXPECT_GE(PlaceIn(s, s.Label8).Bottom(), PlaceIn(s, s.MSFlexGrid1).Bottom() - kGridRowTwips);
}

// Every account and the header in sight at once, and every column at its
// width at least.
TEST_F(AccountScreenPlaces, EveryGridShowsAllItsRowsAndColumnsOnASmallScreen) {
  const Form6& plainSheet = app.screen<Form6>();
  const Form7& plainPL = app.screen<Form7>();
  const Form20& taxedSheet = app.screen<Form20>();
  const Form21& taxedPL = app.screen<Form21>();
  const struct {
    const Form& screen;
    const Grid& grid;
  } kTables[] = {{plainSheet, plainSheet.MSFlexGrid1},
                 {plainPL, plainPL.MSFlexGrid1},
                 {taxedSheet, taxedSheet.MSFlexGrid1},
                 {taxedPL, taxedPL.MSFlexGrid1}};
  for (const auto& [screen, grid] : kTables) {
    SCOPED_TRACE(screen.Name());
    const Place place = PlaceIn(screen, grid);
    EXPECT_GE(place.height, grid.Rows() * kGridRowTwips);
    int columns = 0;
    for (int col = 0; col < grid.Cols(); ++col) columns += grid.ColWidth(col);
    EXPECT_GE(place.width, columns);
    ExpectPlacesInsideAndApart(screen);
    ASSERT_TRUE(screen.Area().has_value());
    EXPECT_LE(screen.Area()->width, kSmallScreenArea.width);
    EXPECT_LE(screen.Area()->height, kSmallScreenArea.height);
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
