// Where the monthly profit-and-loss and balance-sheet screens put their
// widgets: month buttons in two staggered columns left of the statement, the
// statement whole in sight, the hint in the gap after March.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/app.h"
#include "platform/grid.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/month_buttons.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

// The window's margin from its left edge, in twips.
constexpr int kMargin = 120;

class MonthlyScreenPlaces : public ScreenPlacesTest {
 protected:
  // One monthly screen: its form, its month button of a month, its grid.
  struct Screen {
    const char* name;
    std::function<const Form&(App&)> form;
    std::function<const Widget&(App&, int month)> month;
    std::function<const Grid&(App&)> grid;
  };

  static std::vector<Screen> AllFour() {
    return {
        {"Form5", [](App& a) -> const Form& { return a.screen<Form5>(); },
         [](App& a, int m) -> const Widget& { return MonthlyPLButton(a, Book::Plain, m); },
         [](App& a) -> const Grid& { return a.screen<Form5>().MSFlexGrid1; }},
        {"Form29", [](App& a) -> const Form& { return a.screen<Form29>(); },
         [](App& a, int m) -> const Widget& { return MonthlyPLButton(a, Book::Taxed, m); },
         [](App& a) -> const Grid& { return a.screen<Form29>().MSFlexGrid1; }},
        {"Form12", [](App& a) -> const Form& { return a.screen<Form12>(); },
         [](App& a, int m) -> const Widget& { return MonthlySheetButton(a, Book::Plain, m); },
         [](App& a) -> const Grid& { return a.screen<Form12>().MSFlexGrid1; }},
        {"Form30", [](App& a) -> const Form& { return a.screen<Form30>(); },
         [](App& a, int m) -> const Widget& { return MonthlySheetButton(a, Book::Taxed, m); },
         [](App& a) -> const Grid& { return a.screen<Form30>().MSFlexGrid1; }},
    };
  }
};

TEST_F(MonthlyScreenPlaces, MonthButtonsStandInTwoStaggeredColumnsLeftOfTheStatement) {
  for (const Screen& screen : AllFour()) {
    SCOPED_TRACE(screen.name);
    const Form& form = screen.form(app);
    auto month = [&](int m) -> const Widget& { return screen.month(app, m); };
    auto top = [&](int m) { return PlaceIn(form, month(m)).top; };

    ExpectColumn(form, {&month(1), &month(2), &month(3), &month(4), &month(5), &month(6)});
    ExpectColumn(form, {&month(7), &month(8), &month(9), &month(10), &month(11), &month(12)});
    EXPECT_EQ(PlaceIn(form, month(1)).left, kMargin);
    ExpectLeftOf(form, month(1), month(7));
    ExpectLeftOf(form, month(7), screen.grid(app));
    // Each button of the second column half a step below its partner of the
    // first, whatever parts the first column's upper and lower halves.
    for (int m : {1, 2, 4, 5}) {
      EXPECT_EQ(2 * (top(m + 6) - top(m)), top(m + 1) - top(m)) << "month " << m;
    }
    EXPECT_EQ(top(9) - top(3), top(7) - top(1));
    EXPECT_EQ(top(12) - top(6), top(7) - top(1));
  }
}

TEST_F(MonthlyScreenPlaces, EveryStatementRowIsInSightInAWindowTheSmallScreenHolds) {
  for (const Screen& screen : AllFour()) {
    SCOPED_TRACE(screen.name);
    const Form& form = screen.form(app);
    const Grid& grid = screen.grid(app);
    EXPECT_GE(PlaceIn(form, grid).height, grid.Rows() * kGridRowTwips);
    ASSERT_TRUE(form.Area().has_value());
    EXPECT_LE(form.Area()->width, kSmallScreenArea.width);
    EXPECT_LE(form.Area()->height, kSmallScreenArea.height);
    ExpectPlacesInsideAndApart(form);
  }
}

TEST_F(MonthlyScreenPlaces,
       TheProfitAndLossTitleIsCentredAboveTheStatementWithItsPromptsAtTheLeft) {
  const Form5& plain = app.screen<Form5>();
  const Form29& taxed = app.screen<Form29>();
  const struct {
    const Form& form;
    const Label& title;
    const Label& prompt;
    const TextBox& warning;
    const CommandButton& print;
    const Grid& grid;
    const CommandButton& january;
  } kScreens[] = {
      {plain, plain.Label1, plain.Label2, plain.Text1, plain.Command15, plain.MSFlexGrid1,
       plain.Command1},
      {taxed, taxed.Label1, taxed.Label2, taxed.Text1, taxed.Command13, taxed.MSFlexGrid1,
       taxed.Command1},
  };
  for (const auto& s : kScreens) {
    SCOPED_TRACE(s.form.Name());
    const Place title = PlaceIn(s.form, s.title);
    const Place grid = PlaceIn(s.form, s.grid);
    ExpectAbove(s.form, s.title, s.grid);
    EXPECT_EQ(2 * title.left + title.width, 2 * grid.left + grid.width);
    EXPECT_EQ(PlaceIn(s.form, s.prompt).top, kMargin);
    ExpectColumn(s.form, {&s.prompt, &s.warning, &s.print, &s.january});
    EXPECT_EQ(PlaceIn(s.form, s.prompt).left, kMargin);
    ExpectLeftOf(s.form, s.prompt, s.title);
    ExpectLeftOf(s.form, s.warning, s.grid);
  }
}

TEST_F(MonthlyScreenPlaces, TheBalanceSheetMonthStandsUnderTheStatementByTheNextPageButton) {
  const Form29& taxed = app.screen<Form29>();
  ExpectAbove(taxed, taxed.MSFlexGrid1, taxed.Label3);
  ExpectRow(taxed, {&taxed.Label3, &taxed.Command14});
  EXPECT_EQ(PlaceIn(taxed, taxed.Label3).left, PlaceIn(taxed, taxed.MSFlexGrid1).left);
  EXPECT_EQ(PlaceIn(taxed, taxed.Command14).Right(), PlaceIn(taxed, taxed.MSFlexGrid1).Right());

  const Form5& plain = app.screen<Form5>();
  ExpectAbove(plain, plain.MSFlexGrid1, plain.Label4);
  ExpectColumn(plain, {&plain.Label4, &plain.Command14});
  EXPECT_EQ(PlaceIn(plain, plain.Label4).width, PlaceIn(plain, plain.Command14).width);
  EXPECT_EQ(PlaceIn(plain, plain.Command14).Right(), PlaceIn(plain, plain.MSFlexGrid1).Right());
}

TEST_F(MonthlyScreenPlaces, TheHintFillsTheGapAfterMarch) {
  const Form12& plain = app.screen<Form12>();
  const Form30& taxed = app.screen<Form30>();
  const struct {
    const Form& form;
    const Label& hint;
    Place place;
    Book book;
  } kHints[] = {
      // Each at its given left and top, taller and wider than first drawn
      // so that all its lines show in our faces, "クリックしてください" on
      // one of them.
      {plain, plain.Label14, {120, 2760, 2475, 720}, Book::Plain},
      {taxed, taxed.Label14, {120, 3480, 3195, 1260}, Book::Taxed},
  };
  for (const auto& h : kHints) {
    SCOPED_TRACE(h.form.Name());
    EXPECT_EQ(PlaceIn(h.form, h.hint), h.place);
    EXPECT_TRUE(h.hint.WordWrap());
    auto month = [&](int m) -> const Widget& { return MonthlySheetButton(app, h.book, m); };
    for (int upper : {3, 9}) ExpectAbove(h.form, month(upper), h.hint);
    for (int lower : {4, 10}) ExpectAbove(h.form, h.hint, month(lower));
    // The gap is the hint's: without it March and April would stand a step
    // apart like their neighbours.
    const int step = PlaceIn(h.form, month(2)).top - PlaceIn(h.form, month(1)).top;
    EXPECT_GT(PlaceIn(h.form, month(4)).top - PlaceIn(h.form, month(3)).top, step);
  }
}

TEST_F(MonthlyScreenPlaces, TheBalanceSheetButtonsStandUnderTheMonthsAndTheTitleAboveTheStatement) {
  const Form12& plain = app.screen<Form12>();
  const Form30& taxed = app.screen<Form30>();
  const struct {
    const Form& form;
    const Label& title;
    const TextBox& warning;
    const CommandButton& june;
    const CommandButton& december;
    const CommandButton& back;
    const CommandButton& menu;
    const CommandButton& print;
    const Grid& grid;
  } kScreens[] = {
      {plain, plain.Label1, plain.Text1, plain.Command7, plain.Command13, plain.Command15,
       plain.Command1, plain.Command14, plain.MSFlexGrid1},
      {taxed, taxed.Label1, taxed.Text1, taxed.Command7, taxed.Command13, taxed.Command15,
       taxed.Command1, taxed.Command14, taxed.MSFlexGrid1},
  };
  for (const auto& s : kScreens) {
    SCOPED_TRACE(s.form.Name());
    ExpectColumn(s.form, {&s.june, &s.back, &s.menu, &s.print});
    ExpectAbove(s.form, s.december, s.back);
    ExpectLeftOf(s.form, s.print, s.grid);
    ExpectAbove(s.form, s.title, s.grid);
  }
  // The plain sheet: its title centred over the statement, the warning at
  // the top right beside it, "印　刷" level with the statement's foot.
  const Place title = PlaceIn(plain, plain.Label1);
  const Place grid = PlaceIn(plain, plain.MSFlexGrid1);
  EXPECT_EQ(2 * title.left + title.width, 2 * grid.left + grid.width);
  ExpectLeftOf(plain, plain.Label1, plain.Text1);
  ExpectAbove(plain, plain.Text1, plain.MSFlexGrid1);
  EXPECT_EQ(PlaceIn(plain, plain.Text1).Right(), grid.Right());
  EXPECT_EQ(PlaceIn(plain, plain.Command14).Bottom(), grid.Bottom());
}

TEST_F(MonthlyScreenPlaces, TheTaxedSheetStandsAtItsTwipsWithTheStatementDrawnTallerForAllItsRows) {
  const Form30& screen = app.screen<Form30>();
  const struct {
    const Widget& widget;
    Place place;
  } kPlaces[] = {
      // The notice is wider than first drawn, so that it reads in two lines,
      // and the title stands further right by as much.
      {screen.Label1, {4440, 0, 6975, 615}},     {screen.Text1, {120, 0, 4200, 855}},
      {screen.Command2, {120, 1200, 735, 375}},  {screen.Command3, {120, 1920, 735, 375}},
      {screen.Command4, {120, 2640, 735, 375}},  {screen.Command8, {1080, 1560, 735, 375}},
      {screen.Command9, {1080, 2280, 735, 375}}, {screen.Command10, {1080, 3000, 735, 375}},
  };
  for (const auto& [widget, place] : kPlaces) {
    EXPECT_EQ(PlaceIn(screen, widget), place) << widget.Name();
  }
  // The hint is taller than first drawn; the buttons under it keep their
  // places relative to one another, that much lower.
  constexpr int kLower = 1260 - 855;
  const struct {
    const Widget& widget;
    Place place;
  } kBelowTheHint[] = {
      {screen.Command5, {120, 4560, 735, 375}},   {screen.Command6, {120, 5280, 735, 375}},
      {screen.Command7, {120, 6000, 735, 375}},   {screen.Command11, {1080, 4920, 735, 375}},
      {screen.Command12, {1080, 5640, 735, 375}}, {screen.Command13, {1080, 6360, 735, 375}},
      {screen.Command15, {120, 6840, 1215, 615}}, {screen.Command1, {120, 7560, 1215, 615}},
      {screen.Command14, {120, 8280, 1215, 615}},
  };
  for (const auto& [widget, place] : kBelowTheHint) {
    Place lower = place;
    lower.top += kLower;
    EXPECT_EQ(PlaceIn(screen, widget), lower) << widget.Name();
  }
  const Place grid = PlaceIn(screen, screen.MSFlexGrid1);
  // Right of the hint, which is wider than first drawn, and wider by the
  // room its name columns take for the longest account name.
  EXPECT_EQ((Place{grid.left, grid.top, grid.width, 0}), (Place{3420, 840, 11200, 0}));
  EXPECT_GT(grid.height, 7455);
}

}  // namespace
}  // namespace ledgerdesk::testing
