#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid.h"
#include "platform/grid_columns.h"
#include "platform/print_layout.h"
#include "statements/month_slot.h"
#include "statements/statement_inputs.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// The face size of the taxed monthly profit and loss's grid, in points.
inline constexpr double kTaxedMonthlyPLGridPoints = 11.25;

// A book's monthly profit and loss: its grid (25 rows: header, lines 1-24 of
// the profit-and-loss table; code, name, (taxed: the hidden tax class) and
// the amount), its print, and the hint its month buttons leave on the book's
// monthly balance sheet.
struct MonthlyPLLayout {
  std::vector<GridColumn> columns;
  int amount;
  PrintLayout print;
  // The hint each month button leaves on the book's monthly balance sheet,
  // January first.
  std::array<std::string_view, kMonthsInYear> hints;
};

const MonthlyPLLayout& PlainMonthlyPL();
const MonthlyPLLayout& TaxedMonthlyPL();

// The label beside the next-page button after month m: the balance sheet to
// open next ("１月の貸借対照表へ", "2月の貸借対照表へ" ...); the same in both
// books.
std::string BalanceSheetMonthText(int month);

// Everything one month button writes, worked out before anything is written.
struct MonthlyPL {
  int month = 0;
  CellTexts cells;         // lines 1-21 of the amount column
  std::string monthLabel;  // BalanceSheetMonthText(month)
  std::string income;      // line 21's text as shown: what the month's slot receives
  std::string hint;
};

// The statement year to date up to MonthEndCutoff(m): every journal line
// dated on or before it, matched by the codes in the statement's code column.
// With a rate the taxable sides of the split lines count net of tax. Throws,
// having changed nothing, on a counted date or amount that is not a number,
// or a figure beyond 32 bits.
MonthlyPL ComputeMonthlyPL(const StatementInputs& inputs, const MonthlyPLLayout& layout, int month,
                           const Grid& statement);

}  // namespace ledgerdesk
