#pragma once

#include <vector>

#include "platform/grid_columns.h"
#include "platform/print_columns.h"
#include "statements/balance_sheet_layout.h"

namespace ledgerdesk {

// The year's profit-and-loss grid of a book: 25 rows (header, lines 1-24 of
// the profit-and-loss table), code, name, (taxed: the hidden tax class) and
// the amount.
inline constexpr int kAnnualPLRows = 25;

struct AnnualPLLayout {
  std::vector<GridColumn> columns;  // code (column 0), name, (class), amount
  int amount;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
};

const AnnualPLLayout& PlainAnnualPL();
const AnnualPLLayout& TaxedAnnualPL();

// The year-end balance sheet grid of a book (BalanceSheetStatementLayout).
inline constexpr int kAnnualBalanceSheetRows = 26;

using AnnualBalanceSheetLayout = BalanceSheetStatementLayout;

const AnnualBalanceSheetLayout& PlainAnnualBalanceSheet();
const AnnualBalanceSheetLayout& TaxedAnnualBalanceSheet();

}  // namespace ledgerdesk
