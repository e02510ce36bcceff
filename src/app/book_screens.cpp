/*
 * Builds, once per book, the table of accessors through which shared code reaches a book's
 * screens, each accessor fetching its screen from the app by the type that the book's screen list
 * names.
 */
#include "app/book_screens.h"

#include "app/book_screen_list.h"

namespace ledgerdesk {
namespace {

// A book's accessors, each reaching its screen through the book's list.
template <Book book>
BookScreens BookScreensOf() {
  using Screens = BookScreenList<book>;
  using Menu = typename Screens::Menu;
  return BookScreens{
      .menu = [](App& app) -> Form& { return app.screen<Menu>(); },
      .openingBalances = [](App& app) -> Grid& {
        return app.screen<typename Screens::OpeningBalances>().MSFlexGrid1;
      },
      .plAccounts = [](App& app) -> PLAccountsScreen& {
        return app.screen<typename Screens::PLAccounts>();
      },
      .userName = [](App& app) -> TextBox& { return app.screen<typename Screens::SetUp>().Text1; },
  };
}

}  // namespace

const BookScreens& ScreensOf(Book book) {
  // These are function-local statics, built on the first call; any book other than Plain gets the
  // taxed table.
  static const BookScreens plain = BookScreensOf<Book::Plain>();
  static const BookScreens taxed = BookScreensOf<Book::Taxed>();
  return book == Book::Plain ? plain : taxed;
}

Form& BookMenu(App& app, Book book) { return ScreensOf(book).menu(app); }

}  // namespace ledgerdesk
