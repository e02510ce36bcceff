#pragma once

#include <string>
#include <string_view>

#include "books/book.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// Asked when the table cannot be stored on the way back to the menu.
inline constexpr std::string_view kLeaveUnstoredQuestion =
    "この表で変更した内容は破棄され、最後に保存または読み込んだときの内容に戻ります。\n"
    "保存せずにメニューへ戻りますか。";

class PLAccountsScreen;

// What a book's profit-and-loss account screen shows: its look (the
// window's inner area, each widget's place and words, the handler of each
// button), and the lists that play the parts a registration reads.
struct PLAccountsLook {
  using S = PLAccountsScreen;
  Look<S> look;
  // The user-named lines' codes, and the tax classes (none where the book
  // keeps no tax).
  ListBox S::*codes;
  ListBox S::*classes;
};
const PLAccountsLook& PLAccountsLookOf(Book book);

// The profit-and-loss account table of either book: the 24 lines (with the
// taxed book's tax classes), six of them named by the user; stored as the
// book's profit-and-loss accounts. It holds every widget either book's
// screen has, under the names the books give them; a book shows those its
// look places.
class PLAccountsScreen : public AccountScreen {
 public:
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"};
  ListBox List1{"List1"}, List2{"List2"};
  TextBox Text1{"Text1"};  // the line's name
  TextBox Text2{"Text2"};  // the hint
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"};
  // The book's PLAccountList: row r is line r, code 690 + 10 * r.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.book(book_).tables.plAccounts};

  void Form_Load();

  // The buttons' handlers; a book's look says which button runs which.
  void RegisterLine();  // the name, and the class where the book has one
  void Store();
  void Reload();
  void StoreThenMenu();
  void Print();

  // The table goes back to the menu stored, by "メニュー" as by the close box.
  // One that cannot be stored is told so, then the user is asked whether to
  // go back without storing: the table then shows again what it held at its
  // last load or store, so no screen reads a name that was never stored.
  bool ReadyToClose() override;

 protected:
  PLAccountsScreen(App& app, std::string name, Book book);

 private:
  // Stores the table, and with it what it goes back to unstored.
  bool StoreLines();

  const PLAccountsLook& look_;
};

}  // namespace ledgerdesk
