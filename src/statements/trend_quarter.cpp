/*
 * Fills a quarter of a month-by-month table from the journal. Each line's year to date is summed
 * at each month's cut-off, and consecutive sums are subtracted to give each month's own figure. A
 * later quarter's first month instead subtracts the earlier months the table already shows. The
 * quarters therefore have to be pressed in order, and EarlierMonthsShown checks that beforehand.
 * Computing and writing are kept apart, so a throw during ComputeTrendQuarter leaves the grid
 * untouched.
 */
#include "statements/trend_quarter.h"

#include <cstdint>

#include "common/amount_format.h"
#include "common/errors.h"
#include "common/month_day.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "statements/side_sum.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

// a - b in 32 bits; OverflowError when it leaves them.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  RunningYenSum difference(a);
  // b is negated in 64 bits, so b = -2147483648 does not overflow before the range check.
  difference.AddWhole(-std::int64_t{b});
  return difference.Value();
}

// What the table shows for the line in the months before `firstMonth`.
std::int32_t EarlierMonthsOf(const Grid& table, Book book, int row, int firstMonth) {
  RunningYenSum shown;
  for (int month = 1; month < firstMonth; ++month) {
    // Each cell's text is read as a 32-bit number, so a blank or non-numeric cell throws here.
    shown.AddWhole(ToInt32(table.TextMatrix(row, TrendMonthColumn(book, month))));
  }
  return shown.Value();
}

}  // namespace

bool EarlierMonthsShown(const Grid& table, Book book, int quarter) {
  const int firstMonth = FirstMonthOf(quarter);
  for (const PLLine& line : kPLLines) {
    // Only rows up to kComputedPLLines that have passes are summed from the journal; the totals
    // are filled later by FillPLTotals.
    if (line.row > kComputedPLLines || !line.HasPasses()) continue;
    for (int month = 1; month < firstMonth; ++month) {
      if (!IsNumber(table.TextMatrix(line.row, TrendMonthColumn(book, month)))) return false;
    }
  }
  return true;
}

TrendQuarterCells ComputeTrendQuarter(const StatementInputs& inputs, const Grid& table,
                                      int quarter) {
  if (quarter < kFirstQuarter || quarter > kLastQuarter) {
    throw ProgrammingError("quarter " + std::to_string(quarter));
  }
  const Book book = inputs.book;
  const JournalView& journal = inputs.Journal();
  const int firstMonth = FirstMonthOf(quarter);
  const PLCodes codes = ReadPLCodes(table);
  std::array<PLColumn, kMonthsPerQuarter> months{};

  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines || !line.HasPasses()) continue;
    const std::string& code = codes[Index(line.row)];
    std::array<std::int32_t, kMonthsPerQuarter> yearToDate{};
    // For example, a year to date of 5000 at April's end, 8000 at May's end and 8000 at June's end
    // gives 3000 for May and 0 for June.
    for (int i = 0; i < kMonthsPerQuarter; ++i) {
      yearToDate[static_cast<std::size_t>(i)] =
          SumPLLine(journal, line, code, MonthEndCutoff(firstMonth + i), inputs.taxRate);
    }
    // The quarter's first month has no cut-off of this press before it: the
    // months already shown stand for the year to date up to its start.
    months[0][Index(line.row)] =
        quarter == kFirstQuarter
            ? yearToDate[0]
            : Difference(yearToDate[0], EarlierMonthsOf(table, book, line.row, firstMonth));
    for (std::size_t i = 1; i < kMonthsPerQuarter; ++i) {
      months[i][Index(line.row)] = Difference(yearToDate[i], yearToDate[i - 1]);
    }
  }
  // Totals are derived only after every journal line of all three months is known.
  for (PLColumn& month : months) FillPLTotals(month);

  TrendQuarterCells cells;
  cells.quarter = quarter;
  const bool bareFirstMonth =
      StatementPartsOf(book).trend.bareLaterFirstMonth && quarter != kFirstQuarter;
  for (int row = 1; row <= kComputedPLLines; ++row) {
    for (std::size_t i = 0; i < kMonthsPerQuarter; ++i) {
      const std::int32_t value = months[i][Index(row)];
      // Bare digits apply only to a journal line's first month in a later quarter; totals always
      // use AmountFormat.
      cells.texts[Index(row)][i] = bareFirstMonth && i == 0 && PLLineAt(row).HasPasses()
                                       ? std::to_string(value)
                                       : AmountFormat(value);
    }
  }
  return cells;
}

// The cells are written without further checks, so every failure must surface in
// ComputeTrendQuarter first.
void WriteTrendQuarter(Grid& table, Book book, const TrendQuarterCells& cells) {
  const int firstMonth = FirstMonthOf(cells.quarter);
  for (int row = 1; row <= kComputedPLLines; ++row) {
    for (int i = 0; i < kMonthsPerQuarter; ++i) {
      table.setTextMatrix(row, TrendMonthColumn(book, firstMonth + i),
                          cells.texts[Index(row)][static_cast<std::size_t>(i)]);
    }
  }
}

}  // namespace ledgerdesk
