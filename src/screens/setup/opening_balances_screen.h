#pragma once

#include <string>
#include <string_view>

#include "books/book.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "platform/observed_value.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// Asked when the table cannot be stored on the way to the next one.
inline constexpr std::string_view kGoOnUnstoredQuestion =
    "この表は保存されていません。入力した内容はこの画面に残りますが、ファイルには書き込まれていません。\n"
    "保存せずに次の頁へ進みますか。";

class OpeningBalancesScreen;

// What a book's balance-sheet account screen shows and where it leads: its
// look (the window's inner area and each widget's place and words, the
// handler of each button), the widgets that play the parts a handler reads,
// and the screen that comes next.
struct OpeningBalancesLook {
  using S = OpeningBalancesScreen;
  Look<S> look;
  // The red warning that the totals differ.
  Label S::*warning;
  // The tax-class registration's code list and class list; none where the
  // book keeps no tax.
  ListBox S::*classCodes;
  ListBox S::*classes;
  Form& (*next)(App&);
};
const OpeningBalancesLook& OpeningBalancesLookOf(Book book);

// The balance-sheet account table of either book: account names, opening
// balances (and the taxed book's tax classes), totals; stored as the book's
// opening balance sheet. It holds every widget either book's screen has,
// under the names the books give them; a book shows those its look places.
class OpeningBalancesScreen : public AccountScreen {
 public:
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"}, Label10{"Label10"};
  ListBox List1{"List1"};  // the codes whose name may be registered
  ListBox List2{"List2"};  // the codes whose opening balance may be registered
  ListBox List3{"List3"}, List4{"List4"};
  TextBox Text1{"Text1"};  // the account name
  TextBox Text2{"Text2"};  // the opening balance
  TextBox Text3{"Text3"};  // the hint
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"}, Command7{"Command7"},
      Command8{"Command8"};
  // The book's OpeningBalanceSheet: rows 1-24 accounts, row 25 totals.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.book(book_).tables.openingBalances};

  void Form_Load();

  // The buttons' handlers; a book's look says which button runs which.
  void RegisterName();
  void RegisterBalance();
  void RegisterClass();
  void StoreTotals();  // totals, warning, save
  // Stores the table, the totals row as it stands, then the next screen.
  // One that cannot be stored is told so, then the user is asked whether
  // to go on without storing; the sheet keeps what was typed.
  void StoreThenNext();
  // Reloads the table's file; ReloadReporting also says when it is missing.
  void Reload();
  void ReloadReporting();
  void BackToMenu();  // saving nothing
  void Print();

 protected:
  OpeningBalancesScreen(App& app, std::string name, Book book);

 private:
  const OpeningBalancesLook& look_;
  // The warning shows whether the sheet's sides differ
  // (BookState::openingUnbalanced).
  Subscription warningShown_;
};

}  // namespace ledgerdesk
