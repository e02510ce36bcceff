#pragma once

#include <string>

#include "books/book.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/shared/statement_screen.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

class TrendScreen;

// How one book's month-by-month screen looks: the window's colour and inner
// area, each widget's place, words, face and colours, the table's colours,
// and the TAB order where the book gives one.
using TrendLook = Look<TrendScreen>;

const TrendLook& TrendLookOf(Book book);

// A book's month-by-month profit-and-loss: each month's own figure for every
// line (the taxed book's taxable sides net of tax), filled one quarter at a
// time by the four quarter buttons; and the way back to the book's menu.
class TrendScreen : public StatementScreen {
 public:
  TrendScreen(App& app, std::string name, Book book);

  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  TextBox Text1{"Text1"};
  // The quarter buttons, quarter 1 to 4.
  CommandButton Command1{"Command1"}, Command4{"Command4"}, Command2{"Command2"},
      Command5{"Command5"}, Command3{"Command3"};
  // The TrendPLGrid: lines 1-24; code, name, (taxed: the hidden tax class),
  // months 1-12, legend name and legend code.
  // It shows the book's month-by-month table (StatementsState::trend).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.statements(book_).trend};

  // Quarter 1 .. 4, each by its own button. Refused with its own words while
  // an earlier month of a journal line is not shown; otherwise the whole
  // quarter is computed from the book's journal (and the taxed book's rate,
  // read anew) and only then written. Any failure shows the input error box
  // and leaves every cell as it was.
  void Quarter_Click(int quarter);
  // "メニュー": the table is emptied, header and legend too, for the menu
  // prepares it afresh; then the book's menu is shown and this screen hidden.
  void Command3_Click();

 private:
};

}  // namespace ledgerdesk
