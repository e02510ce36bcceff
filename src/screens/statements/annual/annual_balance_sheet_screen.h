#pragma once

#include <string>

#include "books/book.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

class AnnualBalanceSheetScreen;

// How one book's annual balance-sheet screen looks: the window's inner area
// and each widget's place and words (a widget the book does not show has no
// part).
using AnnualBalanceSheetLook = Look<AnnualBalanceSheetScreen>;

const AnnualBalanceSheetLook& AnnualBalanceSheetLookOf(Book book);

// A book's annual balance sheet: year-end balances of every account (the
// taxed book's net of consumption tax on the taxable assets, with the
// input-tax and output-tax rows), the year's income and the totals of both
// sides; the plain book's also the way to the support corner.
class AnnualBalanceSheetScreen : public AnnualStatementScreen {
 public:
  AnnualBalanceSheetScreen(App& app, std::string name, Book book);

  Label Label1{"Label1"}, Label2{"Label2"};
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command5{"Command5"};
  // The AnnualBalanceSheetGrid: assets left, liabilities and capital right
  // (taxed: a hidden tax-class column on each side).
  // It shows the book's annual balance sheet
  // (StatementsState::annualBalanceSheet).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.statements(book_).annualBalanceSheet};

  void Form_Load();
  void Command1_Click();  // the year-end balances
  void Command2_Click();  // back to the book menu
  void Command3_Click();  // print
  void Command5_Click();  // support corner

 private:
  const AnnualBalanceSheetLayout& Sheet() const {
    return StatementPartsOf(book_).annualBalanceSheet;
  }
};

}  // namespace ledgerdesk
