#pragma once

#include <vector>

#include "books/account_tables.h"
#include "platform/grid_columns.h"
#include "platform/print_columns.h"

namespace ledgerdesk {

// A balance-sheet statement's grid (year-end or month-end) of a book: 26
// rows (header, accounts 1-24, totals 25), each side code, name, (taxed: the
// hidden tax class) and balance, in the same columns as the book's opening
// balance sheet; and its print.
struct BalanceSheetStatementLayout {
  std::vector<GridColumn> columns;
  BalanceSheetSide left;
  BalanceSheetSide right;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
};

}  // namespace ledgerdesk
