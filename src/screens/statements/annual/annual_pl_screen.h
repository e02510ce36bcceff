#pragma once

#include <string>

#include "books/book.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

class AnnualPLScreen;

// How one book's annual profit-and-loss screen looks: the window's inner
// area and each widget's place and words (a widget the book does not show
// has no part).
using AnnualPLLook = Look<AnnualPLScreen>;

const AnnualPLLook& AnnualPLLookOf(Book book);

// A book's annual profit and loss: the year's figures (the taxed book's net
// of consumption tax), the blue-form special deduction, the way on to the
// balance sheet, printing; the plain book's also the support corner.
class AnnualPLScreen : public AnnualStatementScreen {
 public:
  AnnualPLScreen(App& app, std::string name, Book book);

  Label Label1{"Label1"}, Label2{"Label2"}, Label4{"Label4"};
  CommandButton Command1{"Command1"};
  Label Label3{"Label3"};
  ListBox List1{"List1"};
  Label Label5{"Label5"};
  CommandButton Command2{"Command2"}, Command3{"Command3"}, Command5{"Command5"};
  // The AnnualPLGrid: lines 1-24 with code, name, (taxed: the hidden tax
  // class) and amount; it shows the book's annual profit and loss
  // (StatementsState::annualPL).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.statements(book_).annualPL};

  void Form_Load();
  void Command1_Click();  // lines 1-21 from the year's journal
  void List1_Click();     // lines 22-23: the special deduction
  void Command2_Click();  // on to the balance sheet
  void Command3_Click();  // print
  void Command5_Click();  // support corner

 private:
  const AnnualPLLayout& Sheet() const { return StatementPartsOf(book_).annualPL; }
};

}  // namespace ledgerdesk
