// What each book's list of screens makes, compiled here once: the accessors
// through which code serving both books reaches a book's screens.

#include "book_screen_list.h"
#include "books/book.h"

#include "app/book_screens.h"
#include "app/look.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {
namespace {

// A book's accessors, each reaching its screen through the book's list.
template <Book book>
BookScreens BookScreensOf() {
  using Screens = BookScreenList<book>;
  using Menu = typename Screens::Menu;
  // Every entry is a captureless lambda or a ScreenAt instance, so each converts to the plain
  // function pointer that BookScreens holds; the types come from BookScreenList<book>.
  return BookScreens{
      .menu = [](App& app) -> Form& { return app.screen<Menu>(); },
      .openingBalances = [](App& app) -> Grid& {
        // Asking for the grid creates the opening-balance screen on first use, running its
        // Form_Load, just as reaching the screen itself would.
        return app.screen<typename Screens::OpeningBalances>().MSFlexGrid1;
      },
      .plAccounts = [](App& app) -> PLAccountsScreen& {
        // The screen binds to PLAccountsScreen&, so this compiles only while each book's
        // PLAccounts class derives from PLAccountsScreen.
        return app.screen<typename Screens::PLAccounts>();
      },
      .userName = [](App& app) -> TextBox& { return app.screen<typename Screens::SetUp>().Text1; },
      .setUp = ScreenAt<typename Screens::SetUp>,
      .journal = ScreenAt<typename Screens::Journal>,
      .statementsMenu = ScreenAt<typename Screens::StatementsMenu>,
  };
}

}  // namespace

// Both statics are initialised on the first call for either book, once each, and C++ runs that
// initialisation once even across threads.
const BookScreens& ScreensOf(Book book) {
  static const BookScreens plain = BookScreensOf<Book::Plain>();
  static const BookScreens taxed = BookScreensOf<Book::Taxed>();
  return OfBook(book, plain, taxed);
}

Form& BookMenu(App& app, Book book) { return ScreensOf(book).menu(app); }

namespace {

// This Screen parameter hides ledgerdesk::Screen inside GridOf; it stands for any screen type that
// has an MSFlexGrid1 member.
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
      .annualPL = ScreenAt<typename Screens::AnnualPL>,
      .annualPLGrid = GridOf<typename Screens::AnnualPL>,
      .annualBalanceSheet = ScreenAt<typename Screens::AnnualSheet>,
      .annualBalanceSheetGrid = GridOf<typename Screens::AnnualSheet>,
      .monthlyPL = ScreenAt<MonthlyPL>,
      .monthlyPLGrid = GridOf<MonthlyPL>,
      .monthlyPLMonthLabel = [](App& app) -> Label& {
        // The label comes through the MonthLabel() member of each book's MonthlyPL class rather
        // than through a widget member named here.
        return app.screen<MonthlyPL>().MonthLabel();
      },
      .monthlySheet = ScreenAt<MonthlySheet>,
      .monthlyBalanceSheetGrid = GridOf<MonthlySheet>,
      .trend = ScreenAt<typename Screens::Trend>,
      .trendGrid = GridOf<typename Screens::Trend>,
  };
}

}  // namespace

// Built on first use and shared afterwards, as in ScreensOf.
const StatementScreens& StatementScreensOf(Book book) {
  static const StatementScreens plain = StatementScreensFor<Book::Plain>();
  static const StatementScreens taxed = StatementScreensFor<Book::Taxed>();
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
