// Where the statements menus and the annual statement screens of both books
// put their widgets.

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

class AnnualScreenPlaces : public ScreenPlacesTest {};

// The widgets of an annual profit-and-loss screen, by the part they play.
struct PLScreen {
  const Form& form;
  const Widget& title;
  const Widget& subtitle;
  const Grid& grid;
  // The left column, top to bottom.
  std::vector<const Widget*> column;
};

template <class Screen>
PLScreen PLOf(const Screen& s, std::initializer_list<const Widget*> below) {
  std::vector<const Widget*> column{&s.Label4, &s.Command1, &s.Label3,  &s.List1,
                                    &s.Label5, &s.Command2, &s.Command3};
  column.insert(column.end(), below.begin(), below.end());
  return {s, s.Label1, s.Label2, s.MSFlexGrid1, column};
}

// The widgets of an annual balance-sheet screen.
struct SheetScreen {
  const Form& form;
  const Widget& title;
  const Widget& caption;
  const Grid& grid;
  // The buttons under the grid, left to right.
  std::vector<const Widget*> buttons;
};

template <class Screen>
SheetScreen SheetOf(const Screen& s, std::initializer_list<const Widget*> more) {
  std::vector<const Widget*> buttons{&s.Command1, &s.Command2, &s.Command3};
  buttons.insert(buttons.end(), more.begin(), more.end());
  return {s, s.Label1, s.Label2, s.MSFlexGrid1, buttons};
}

// The widgets of a statements menu.
struct MenuScreen {
  const Form& form;
  const Widget* headings[2];
  // Each statement's row: its labels left to right, then its button.
  std::vector<const Widget*> rows[3];
  const Widget* support;  // the plain menu's wide button under the rows
};

template <class Screen>
MenuScreen MenuOf(const Screen& s, const Widget* support) {
  return {s,
          {&s.Label1, &s.Label2},
          {{&s.Label3, &s.Label4, &s.Command1},
           {&s.Label5, &s.Label6, &s.Command2},
           {&s.Label7, &s.Command3}},
          support};
}

void ExpectColumnOf(const Form& form, const std::vector<const Widget*>& widgets) {
  for (std::size_t i = 1; i < widgets.size(); ++i) ExpectColumn(form, {widgets[i - 1], widgets[i]});
}

void ExpectRowOf(const Form& form, const std::vector<const Widget*>& widgets) {
  for (std::size_t i = 1; i < widgets.size(); ++i) ExpectRow(form, {widgets[i - 1], widgets[i]});
}

// The grid's height holds its header and every row, so that no line of the
// statement needs scrolling to be seen.
void ExpectEveryRowInSight(const Form& form, const Grid& grid) {
  EXPECT_GE(PlaceIn(form, grid).height, grid.Rows() * kGridRowTwips)
      << form.Name() << "." << grid.Name();
}

void ExpectFitsTheSmallScreen(const Form& form) {
  ASSERT_TRUE(form.Area().has_value()) << form.Name();
  EXPECT_LE(form.Area()->width, kSmallScreenArea.width) << form.Name();
  EXPECT_LE(form.Area()->height, kSmallScreenArea.height) << form.Name();
}

TEST_F(AnnualScreenPlaces, TheProfitAndLossStepsRunDownANarrowColumnLeftOfTheGrid) {
  const Form10& plain = app.screen<Form10>();
  for (const PLScreen& s : {PLOf(plain, {&plain.Command5}), PLOf(app.screen<Form27>(), {})}) {
    SCOPED_TRACE(s.form.Name());
    ExpectColumnOf(s.form, s.column);
    for (const Widget* widget : s.column) ExpectLeftOf(s.form, *widget, s.grid);
    EXPECT_LT(PlaceIn(s.form, *s.column.front()).width, PlaceIn(s.form, s.grid).width);
    // The column starts beside the grid's top, under the titles.
    EXPECT_EQ(PlaceIn(s.form, *s.column.front()).top, PlaceIn(s.form, s.grid).top);
  }
}

TEST_F(AnnualScreenPlaces, TheProfitAndLossTitlesHeadTheScreenAboveTheGrid) {
  const Form10& plain = app.screen<Form10>();
  for (const PLScreen& s : {PLOf(plain, {&plain.Command5}), PLOf(app.screen<Form27>(), {})}) {
    SCOPED_TRACE(s.form.Name());
    ExpectColumn(s.form, {&s.title, &s.subtitle});
    ExpectAbove(s.form, s.subtitle, s.grid);
    ExpectAbove(s.form, s.subtitle, *s.column.front());
    // The grid fills the right-hand side: nothing stands right of it.
    EXPECT_GE(PlaceIn(s.form, s.grid).left, PlaceIn(s.form, *s.column.front()).Right());
    for (const Form::Placed& placed : s.form.Places()) {
      if (placed.widget == &s.title || placed.widget == &s.subtitle) continue;
      EXPECT_LE(placed.place.Right(), PlaceIn(s.form, s.grid).Right()) << placed.widget->Name();
    }
    ExpectEveryRowInSight(s.form, s.grid);
  }
}

TEST_F(AnnualScreenPlaces, TheBalanceSheetButtonsStandInARowUnderTheWholeGrid) {
  const Form11& plain = app.screen<Form11>();
  for (const SheetScreen& s :
       {SheetOf(plain, {&plain.Command5}), SheetOf(app.screen<Form28>(), {})}) {
    SCOPED_TRACE(s.form.Name());
    ExpectColumn(s.form, {&s.title, &s.caption, &s.grid, s.buttons.front()});
    ExpectRowOf(s.form, s.buttons);
    ExpectEveryRowInSight(s.form, s.grid);
  }
}

TEST_F(AnnualScreenPlaces, EachStatementsMenuRowEndsInItsButton) {
  const Form9& plain = app.screen<Form9>();
  for (const MenuScreen& s :
       {MenuOf(plain, &plain.Command5), MenuOf(app.screen<Form26>(), nullptr)}) {
    SCOPED_TRACE(s.form.Name());
    ExpectRow(s.form, {s.headings[0], s.headings[1]});
    for (const auto& row : s.rows) ExpectRowOf(s.form, row);
    // The headings stand over their columns; the trend label runs across both.
    ExpectColumn(s.form, {s.headings[0], s.rows[0][0], s.rows[1][0], s.rows[2][0]});
    ExpectColumn(s.form, {s.headings[1], s.rows[0][1], s.rows[1][1]});
    EXPECT_GE(PlaceIn(s.form, *s.rows[2][0]).Right(), PlaceIn(s.form, *s.rows[0][1]).Right());
    // The buttons share the rows' right end.
    ExpectColumn(s.form, {s.rows[0].back(), s.rows[1].back(), s.rows[2].back()});
    for (const Form::Placed& placed : s.form.Places()) {
      EXPECT_LE(placed.place.Right(), PlaceIn(s.form, *s.rows[0].back()).Right())
          << placed.widget->Name();
    }
    if (s.support != nullptr) {
      ExpectAbove(s.form, *s.rows[2].back(), *s.support);
      ExpectAbove(s.form, *s.rows[2].front(), *s.support);
      EXPECT_GE(PlaceIn(s.form, *s.support).width, PlaceIn(s.form, *s.rows[2].front()).width);
    }
  }
}

TEST_F(AnnualScreenPlaces, EveryScreenKeepsItsWidgetsInsideAndApartOnASmallScreen) {
  for (const Form* form : std::initializer_list<const Form*>{
           &app.screen<Form9>(), &app.screen<Form26>(), &app.screen<Form10>(),
           &app.screen<Form27>(), &app.screen<Form11>(), &app.screen<Form28>()}) {
    SCOPED_TRACE(form->Name());
    ExpectPlacesInsideAndApart(*form);
    ExpectFitsTheSmallScreen(*form);
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
