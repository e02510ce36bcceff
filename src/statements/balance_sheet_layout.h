#pragma once

#include <span>
#include <vector>

#include "books/account_tables.h"
#include "platform/grid.h"
#include "platform/grid_columns.h"
#include "platform/print_layout.h"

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

// What a balance-sheet statement's load handler gives its grid: each column's
// header and width, and the left side's codes "100" … "340" in column 0 of
// rows 1–25, totals row included. Names, right-side codes and classes come
// from the opening-balance file the statements menu pastes over it.
void LayOutBalanceSheetStatement(Grid& grid, std::span<const GridColumn> columns);

}  // namespace ledgerdesk
