#pragma once

#include <vector>

#include "books/journal_layout.h"
#include "platform/grid.h"
#include "platform/grid_columns.h"
#include "books/account_tables.h"
#include "platform/print_layout.h"

namespace ledgerdesk {

// The year's profit-and-loss grid of a book: 25 rows (header, lines 1-24 of
// the profit-and-loss table), code, name, (taxed: the hidden tax class) and
// the amount.
inline constexpr int kAnnualPLRows = 25;

struct AnnualPLLayout {
  Book book;
  std::vector<GridColumn> columns;  // code (column 0), name, (class), amount
  int amount;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
};

const AnnualPLLayout& PlainAnnualPL();
const AnnualPLLayout& TaxedAnnualPL();
const AnnualPLLayout& AnnualPLLayoutOf(Book book);

// The year-end balance sheet grid of a book: 26 rows (header, accounts 1-24,
// totals 25), each side code, name, (taxed: the hidden tax class) and balance.
inline constexpr int kAnnualBalanceSheetRows = 26;

struct AnnualBalanceSheetLayout {
  Book book;
  std::vector<GridColumn> columns;
  BalanceSheetSide left;
  BalanceSheetSide right;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
};

const AnnualBalanceSheetLayout& PlainAnnualBalanceSheet();
const AnnualBalanceSheetLayout& TaxedAnnualBalanceSheet();

// The load handlers: headers and widths; the balance sheet also writes the
// left codes "100" ... "340" into rows 1-25 (the right codes come only with
// the account file).
void LayOutAnnualPLGrid(Grid& grid, const AnnualPLLayout& layout);
void LayOutAnnualBalanceSheetGrid(Grid& grid, const AnnualBalanceSheetLayout& layout);

}  // namespace ledgerdesk
