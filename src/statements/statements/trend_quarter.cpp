#include "statements/trend_quarter.h"

#include <cstdint>

#include "common/errors.h"
#include "common/month_day.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "statements/side_sum.h"

namespace ledgerdesk {
namespace {

std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

// a - b in 32 bits; OverflowError when it leaves them.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  RunningYenSum difference(a);
  difference.AddWhole(-std::int64_t{b});
  return difference.Value();
}

// What the table shows for the line in the months before `firstMonth`.
std::int32_t EarlierMonthsOf(const TrendMonthTexts& shown, int row, int firstMonth) {
  RunningYenSum sum;
  for (int month = 1; month < firstMonth; ++month) {
    sum.AddWhole(ToInt32(shown[Index(row)][Index(month)]));
  }
  return sum.Value();
}

}  // namespace

bool EarlierMonthsShown(const TrendMonthTexts& shown, int quarter) {
  const int firstMonth = FirstMonthOf(quarter);
  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines || !line.HasPasses()) continue;
    for (int month = 1; month < firstMonth; ++month) {
      if (!IsNumber(shown[Index(line.row)][Index(month)])) return false;
    }
  }
  return true;
}

TrendQuarterFigures ComputeTrendQuarter(const StatementInputs& inputs, int quarter) {
  if (quarter < kFirstQuarter || quarter > kLastQuarter) {
    throw ProgrammingError("quarter " + std::to_string(quarter));
  }
  const JournalView& journal = inputs.Journal();
  const int firstMonth = FirstMonthOf(quarter);
  TrendQuarterFigures figures;
  figures.quarter = quarter;
  std::array<PLColumn, kMonthsPerQuarter>& months = figures.months;

  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines || !line.HasPasses()) continue;
    const std::string& code = inputs.lineCodes[Index(line.row)];
    std::array<std::int32_t, kMonthsPerQuarter> yearToDate{};
    for (int i = 0; i < kMonthsPerQuarter; ++i) {
      yearToDate[static_cast<std::size_t>(i)] =
          SumPLLine(journal, line, code, MonthEndCutoff(firstMonth + i), inputs.taxRate);
    }
    // The quarter's first month has no cut-off of this press before it: the
    // months already shown stand for the year to date up to its start.
    months[0][Index(line.row)] =
        quarter == kFirstQuarter
            ? yearToDate[0]
            : Difference(yearToDate[0], EarlierMonthsOf(inputs.monthsShown, line.row, firstMonth));
    for (std::size_t i = 1; i < kMonthsPerQuarter; ++i) {
      months[i][Index(line.row)] = Difference(yearToDate[i], yearToDate[i - 1]);
    }
  }
  for (PLColumn& month : months) FillPLTotals(month);
  return figures;
}

}  // namespace ledgerdesk
