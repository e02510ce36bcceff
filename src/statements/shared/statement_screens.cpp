/*
 * Builds, once per book, a table of accessor functions that reach each statement screen, its grid
 * and the monthly month label through the App. Each book's screen types come from BookScreenList,
 * so the plain and taxed tables differ only in the types they name.
 */
#include "statements/shared/statement_screens.h"

#include "app/book_screen_list.h"

namespace ledgerdesk {
namespace {

template <typename Screen>
Form& ScreenOf(App& app) {
  return app.screen<Screen>();
}

template <typename Screen>
Grid& GridOf(App& app) {
  return app.screen<Screen>().MSFlexGrid1;
}

// A book's accessors, each reaching its screen through the book's list.
template <Book book>
StatementScreens StatementScreensFor() {
  using Screens = BookScreenList<book>;
  using MonthlyPL = typename Screens::MonthlyPL;
  using MonthlySheet = typename Screens::MonthlySheet;
  return StatementScreens{
      .annualPL = ScreenOf<typename Screens::AnnualPL>,
      .annualPLGrid = GridOf<typename Screens::AnnualPL>,
      .annualBalanceSheet = ScreenOf<typename Screens::AnnualSheet>,
      .annualBalanceSheetGrid = GridOf<typename Screens::AnnualSheet>,
      .monthlyPL = ScreenOf<MonthlyPL>,
      .monthlyPLGrid = GridOf<MonthlyPL>,
      .monthlyPLMonthLabel = [](App& app) -> Label& {
        return app.screen<MonthlyPL>().MonthLabel();
      },
      .monthlySheet = ScreenOf<MonthlySheet>,
      .monthlyBalanceSheetGrid = GridOf<MonthlySheet>,
      .trend = ScreenOf<typename Screens::Trend>,
      .trendGrid = GridOf<typename Screens::Trend>,
  };
}

}  // namespace

const StatementScreens& StatementScreensOf(Book book) {
  // Each table is built on the first call and kept for the program's life, so the returned
  // reference stays valid.
  static const StatementScreens plain = StatementScreensFor<Book::Plain>();
  static const StatementScreens taxed = StatementScreensFor<Book::Taxed>();
  // Any book other than Plain gets the taxed table.
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
