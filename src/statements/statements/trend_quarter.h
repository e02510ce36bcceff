#pragma once

#include <array>
#include <string_view>

#include "statements/pl_column.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// The refusal of a quarter pressed before the quarters before it.
inline constexpr std::string_view kTrendOrderMessage = "1月より順番に押してください。";

// The quarters of a month-by-month table: 1 January–March, 2 April–June,
// 3 July–September, 4 October–December.
inline constexpr int kFirstQuarter = 1;
inline constexpr int kLastQuarter = 4;
inline constexpr int kMonthsPerQuarter = 3;

// Month 1 .. 12 that opens the quarter.
constexpr int FirstMonthOf(int quarter) { return kMonthsPerQuarter * (quarter - 1) + 1; }

// Whether the table shows a number in every month before the quarter on
// every line summed from the journal (lines 1-3, 5-17 and 20). A later
// quarter's first month is its year to date less those months, so without
// them the quarter cannot be computed. Always true for January–March.
bool EarlierMonthsShown(const TrendMonthTexts& shown, int quarter);

// A quarter's figures: lines 1-21 of each of its three months in whole yen,
// the quarter's first month first.
struct TrendQuarterFigures {
  int quarter = kFirstQuarter;
  std::array<PLColumn, kMonthsPerQuarter> months{};
};

// Computes a quarter of a book's month-by-month table from the journal, each
// month's own figure for every line:
//   a line summed from the journal (the inputs' line code):
//     first month   January: its year to date at 131; any later quarter: its
//                   year to date at the month's cut-off less the line's
//                   months before it as the table shows them (monthsShown)
//     later months  year to date at the month's cut-off less that at the
//                   previous month's cut-off
//   the totals (4, 18, 19, 21) from the month's lines.
// With a rate the split lines count net of tax. Throws (NotANumberError,
// OutOfRangeError, OverflowError) on an earlier month that is not a number,
// a counted date or amount that cannot be read, or a figure beyond 32 bits;
// a quarter outside 1..4 is a ProgrammingError.
TrendQuarterFigures ComputeTrendQuarter(const StatementInputs& inputs, int quarter);

}  // namespace ledgerdesk
