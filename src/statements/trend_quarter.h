#pragma once

#include <array>
#include <string>
#include <string_view>

#include "books/book.h"
#include "platform/grid.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"
#include "statements/pl_line_table.h"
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
bool EarlierMonthsShown(const Grid& table, Book book, int quarter);

// A quarter's figures, rows 1-21 of its three month columns, as the cell
// texts to write: texts[row - 1][0 .. 2].
struct TrendQuarterCells {
  int quarter = kFirstQuarter;
  std::array<std::array<std::string, kMonthsPerQuarter>, kComputedPLLines> texts;
};

// Computes a quarter of a book's month-by-month table from the journal, each
// month's own figure for every line:
//   a line summed from the journal (its code in column 0 of the table):
//     first month   January: its year to date at 131; any later quarter: its
//                   year to date at the month's cut-off less the line's
//                   months before it as the table shows them
//     later months  year to date at the month's cut-off less that at the
//                   previous month's cut-off
//   the totals (4, 18, 19, 21) from the month's lines.
// With a rate the split lines count net of tax. Amounts are AmountFormat
// texts, except where the book's table writes the first month of a later
// quarter's journal lines as bare digits ("-1500", TrendTableLayout).
// Reads the table and writes nothing; throws (NotANumberError,
// OutOfRangeError, OverflowError) on an earlier month that is not a number, a
// counted date or amount that cannot be read, or a figure beyond 32 bits; a
// quarter outside 1..4 is a ProgrammingError.
TrendQuarterCells ComputeTrendQuarter(const StatementInputs& inputs, const Grid& table,
                                      int quarter);

// Writes the 63 cells of a computed quarter into its month columns.
void WriteTrendQuarter(Grid& table, Book book, const TrendQuarterCells& cells);

}  // namespace ledgerdesk
