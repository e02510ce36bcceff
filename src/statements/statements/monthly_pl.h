#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/month_day.h"
#include "platform/grid_columns.h"
#include "platform/print_columns.h"
#include "statements/pl_column.h"
#include "statements/statement_inputs.h"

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

// Lines 1-21 of the statement year to date up to MonthEndCutoff(month) in
// whole yen: every journal line dated on or before it, matched by the
// statement's line codes. With a rate the taxable sides of the split lines
// count net of tax. Throws on a counted date or amount that is not a number,
// or a figure beyond 32 bits.
PLColumn MonthlyPLFigures(const StatementInputs& inputs, int month);

}  // namespace ledgerdesk
