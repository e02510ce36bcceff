// Where the month-by-month profit-and-loss screens put their widgets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

// The widgets both books' trend screens have, by their role.
struct TrendWidgets {
  const Form& screen;
  const Grid& grid;
  const Widget& title;
  const Widget& subtitle;
  const Widget& hint;
  const Widget& notice;
  const Widget& january;
  const Widget& april;
  const Widget& july;
  const Widget& october;
  const Widget& menu;
};

template <typename Screen>
TrendWidgets WidgetsOf(const Screen& s) {
  return {s,           s.MSFlexGrid1, s.Label1,   s.Label2,   s.Label3,  s.Text1,
          s.Command1,  s.Command4,    s.Command2, s.Command5, s.Command3};
}

class TrendScreenPlaces : public ScreenPlacesTest {
 protected:

  std::vector<TrendWidgets> Screens() {
    return {WidgetsOf(app.screen<Form8>()), WidgetsOf(app.screen<Form31>())};
  }
};

TEST_F(TrendScreenPlaces, TheQuarterButtonsFormOneColumnWithTheMenuButtonSetApartBelow) {
  for (const TrendWidgets& s : Screens()) {
    SCOPED_TRACE(s.screen.Name());
    ExpectColumn(s.screen, {&s.january, &s.april, &s.july, &s.october, &s.menu});
    const int step = PlaceIn(s.screen, s.april).top - PlaceIn(s.screen, s.january).Bottom();
    EXPECT_GT(PlaceIn(s.screen, s.menu).top - PlaceIn(s.screen, s.october).Bottom(), step)
        << "no gap before the menu button";
  }
}

TEST_F(TrendScreenPlaces, TheButtonsStandLeftOfTheGridAndTheTitlesAboveIt) {
  for (const TrendWidgets& s : Screens()) {
    SCOPED_TRACE(s.screen.Name());
    for (const Widget* button : {&s.january, &s.april, &s.july, &s.october, &s.menu}) {
      ExpectLeftOf(s.screen, *button, s.grid);
    }
    ExpectAbove(s.screen, s.title, s.subtitle);
    ExpectAbove(s.screen, s.subtitle, s.grid);
    ExpectAbove(s.screen, s.hint, s.january);
    ExpectLeftOf(s.screen, s.hint, s.grid);
  }
}

// The plain screen's notice stands at the top right, the taxed one's warning
// in the top left corner.
TEST_F(TrendScreenPlaces, TheNoticeStandsInItsTopCorner) {
  const TrendWidgets plain = WidgetsOf(app.screen<Form8>());
  ExpectLeftOf(plain.screen, plain.title, plain.notice);
  ExpectAbove(plain.screen, plain.notice, plain.grid);
  const TrendWidgets taxed = WidgetsOf(app.screen<Form31>());
  ExpectLeftOf(taxed.screen, taxed.notice, taxed.title);
  ExpectAbove(taxed.screen, taxed.notice, taxed.hint);
}

// The table may run sideways past the window, but all 24 lines and the
// header are in sight at once.
TEST_F(TrendScreenPlaces, TheGridHoldsItsHeaderAndEveryLine) {
  for (const TrendWidgets& s : Screens()) {
    SCOPED_TRACE(s.screen.Name());
    EXPECT_GE(PlaceIn(s.screen, s.grid).height, s.grid.Rows() * kGridRowTwips);
  }
}

// The titles stand right of the order hint, one over the other at one left
// edge and of one width; the quarter buttons and the menu button are of one
// width. The plain table's grid stands under its titles at their left edge.
TEST_F(TrendScreenPlaces, TheTitlesShareAnEdgeRightOfTheHintAndTheButtonsAWidth) {
  for (const TrendWidgets& s : Screens()) {
    SCOPED_TRACE(s.screen.Name());
    ExpectLeftOf(s.screen, s.hint, s.title);
    EXPECT_EQ(PlaceIn(s.screen, s.subtitle).left, PlaceIn(s.screen, s.title).left);
    EXPECT_EQ(PlaceIn(s.screen, s.subtitle).width, PlaceIn(s.screen, s.title).width);
    for (const Widget* button : {&s.april, &s.july, &s.october, &s.menu}) {
      EXPECT_EQ(PlaceIn(s.screen, *button).width, PlaceIn(s.screen, s.january).width)
          << button->Name();
    }
  }
  const TrendWidgets plain = WidgetsOf(app.screen<Form8>());
  EXPECT_EQ(PlaceIn(plain.screen, plain.grid).left, PlaceIn(plain.screen, plain.title).left);
}

TEST_F(TrendScreenPlaces, EveryWidgetStandsInsideAndApartOnASmallScreen) {
  for (const TrendWidgets& s : Screens()) {
    SCOPED_TRACE(s.screen.Name());
    ExpectPlacesInsideAndApart(s.screen);
    ASSERT_TRUE(s.screen.Area().has_value());
    EXPECT_LE(s.screen.Area()->width, kSmallScreenArea.width);
    EXPECT_LE(s.screen.Area()->height, kSmallScreenArea.height);
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
