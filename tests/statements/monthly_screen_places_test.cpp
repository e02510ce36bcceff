// Where the monthly profit-and-loss and balance-sheet screens put their
// widgets: month buttons in two staggered columns left of the statement, the
// statement whole in sight, the hint in the gap after March.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/app.h"
#include "controls/grid.h"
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
    // The upper and the lower half of a column keep one step, and every
    // button is of one size.
    EXPECT_EQ(top(5) - top(4), top(2) - top(1));
    for (int m = 2; m <= 12; ++m) {
      EXPECT_EQ(PlaceIn(form, month(m)).width, PlaceIn(form, month(1)).width) << "month " << m;
      EXPECT_EQ(PlaceIn(form, month(m)).height, PlaceIn(form, month(1)).height) << "month " << m;
    }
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
    const Grid& grid;
    Book book;
  } kHints[] = {
      {plain, plain.Label14, plain.MSFlexGrid1, Book::Plain},
      {taxed, taxed.Label14, taxed.MSFlexGrid1, Book::Taxed},
  };
  for (const auto& h : kHints) {
    SCOPED_TRACE(h.form.Name());
    EXPECT_TRUE(h.hint.WordWrap());
    auto month = [&](int m) -> const Widget& { return MonthlySheetButton(app, h.book, m); };
    // From the first column's left edge across the second, short of the
    // statement.
    EXPECT_EQ(PlaceIn(h.form, h.hint).left, PlaceIn(h.form, month(1)).left);
    EXPECT_GE(PlaceIn(h.form, h.hint).Right(), PlaceIn(h.form, month(7)).Right());
    ExpectLeftOf(h.form, h.hint, h.grid);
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
    for (const Widget* button : {&s.menu, &s.print}) {
      EXPECT_EQ(PlaceIn(s.form, *button).width, PlaceIn(s.form, s.back).width) << button->Name();
      EXPECT_EQ(PlaceIn(s.form, *button).height, PlaceIn(s.form, s.back).height) << button->Name();
    }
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

// The taxed sheet's notice and title share the top line, the title right of
// the notice; its statement stands right of the hint and shows every column
// without scrolling sideways (its name columns hold the longest account
// name).
TEST_F(MonthlyScreenPlaces, TheTaxedSheetsNoticeAndTitleShareTheTopLineAndItsStatementEveryColumn) {
  const Form30& screen = app.screen<Form30>();
  ExpectRow(screen, {&screen.Text1, &screen.Label1});
  EXPECT_EQ(PlaceIn(screen, screen.Text1).top, 0);
  ExpectAbove(screen, screen.Text1, screen.Label14);
  ExpectLeftOf(screen, screen.Label14, screen.MSFlexGrid1);
  int columns = 0;
  for (int col = 0; col < screen.MSFlexGrid1.Cols(); ++col) {
    columns += screen.MSFlexGrid1.ColWidth(col);
  }
  EXPECT_LE(columns, PlaceIn(screen, screen.MSFlexGrid1).width);
}

}  // namespace
}  // namespace ledgerdesk::testing
