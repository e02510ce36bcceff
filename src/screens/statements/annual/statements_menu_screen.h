#pragma once

#include <string>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

class StatementsMenuScreen;

// How one book's statements menu looks: the window's colour and inner area,
// each widget's place and words (a widget the book does not show has no
// part, as the taxed menu's support button).
using StatementsMenuLook = Look<StatementsMenuScreen>;

const StatementsMenuLook& StatementsMenuLookOf(Book book);

// A book's statements menu: prepares and opens the annual, monthly and
// month-by-month statements; the plain book's also the paid-support corner.
class StatementsMenuScreen : public BookScreen {
 public:
  StatementsMenuScreen(App& app, std::string name, Book book);

  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"};
  CommandButton Command1{"Command1"};
  Label Label5{"Label5"}, Label6{"Label6"};
  CommandButton Command2{"Command2"};
  Label Label7{"Label7"};
  CommandButton Command3{"Command3"}, Command5{"Command5"};

  void Command1_Click();  // annual statements
  void Command2_Click();  // monthly statements
  void Command3_Click();  // month-by-month table
  void Command5_Click();  // paid-support corner
};

}  // namespace ledgerdesk
