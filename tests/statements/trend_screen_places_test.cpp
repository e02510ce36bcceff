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

// The buttons stand at their twips; the titles and the grid stand right of
// the order hint, which is as wide as "クリックしてください".
TEST_F(TrendScreenPlaces, ThePlainTitlesAndButtonsStandAtTheirTwips) {
  const Form8& s = app.screen<Form8>();
  const struct {
    const Widget& widget;
    Place place;
  } kFixed[] = {
      {s.Label1, {2520, 240, 6855, 615}},   {s.Label2, {2520, 840, 6855, 255}},
      {s.Command1, {120, 2160, 1095, 495}}, {s.Command4, {120, 3000, 1095, 495}},
      {s.Command2, {120, 3840, 1095, 495}}, {s.Command5, {120, 4680, 1095, 495}},
      {s.Command3, {120, 6360, 1095, 615}},
  };
  for (const auto& [widget, place] : kFixed) {
    EXPECT_EQ(PlaceIn(s, widget), place) << widget.Name();
  }
  EXPECT_EQ(PlaceIn(s, s.MSFlexGrid1).left, 2520);
  EXPECT_EQ(PlaceIn(s, s.MSFlexGrid1).top, 1440);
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
