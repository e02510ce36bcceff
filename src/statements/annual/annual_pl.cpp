#include "statements/annual/annual_pl.h"

#include <array>
#include <cstdint>

#include "common/amount_format.h"
#include "common/running_yen_sum.h"
#include "statements/annual/annual_journal_sums.h"

namespace ledgerdesk {
namespace {

constexpr int kLastComputedLine = 21;

bool IsIncomeLine(int line) { return line >= 1 && line <= 3; }
bool IsTotalLine(int line) { return line == 4 || line == 18 || line == 19 || line == 21; }
bool IsSplitLine(int line) {
  return IsIncomeLine(line) || line == 7 || line == 10 || (line >= 12 && line <= 17);
}

std::int32_t Checked(std::int64_t value) {
  RunningYenSum sum;
  sum.AddWhole(value);
  return sum.Value();
}

}  // namespace

CellTexts AnnualPLCells(App& app, const AnnualPLLayout& layout, const Grid& statement) {
  const bool taxed = layout.book == Book::Taxed;
  const double rate = taxed ? ReadTaxRate(app) : 0.0;
  const AnnualJournalSums sums(JournalGridOf(app, layout.book), JournalLayoutOf(layout.book));
  std::array<std::int32_t, kLastComputedLine + 1> value{};
  for (int line = 1; line <= kLastComputedLine; ++line) {
    if (IsTotalLine(line)) continue;
    const std::string& code = statement.TextMatrix(line, layout.code);
    // Added and taken away left to right, each step within 32 bits: a split
    // line's taxable and other totals are combined only after the passes.
    SideSums taxable, other;
    if (taxed && IsSplitLine(line)) {
      const SplitSideSums s = sums.Split(code, rate);
      taxable = s.taxable;
      other = s.other;
    } else {
      other = sums.Gross(code);
    }
    const SideSums plus = IsIncomeLine(line) ? SideSums{taxable.credit, other.credit}
                                             : SideSums{taxable.debit, other.debit};
    const SideSums minus = IsIncomeLine(line) ? SideSums{taxable.debit, other.debit}
                                              : SideSums{taxable.credit, other.credit};
    std::int32_t v = Checked(std::int64_t{plus.debit} + plus.credit);
    v = Checked(std::int64_t{v} - minus.debit);
    value[line] = Checked(std::int64_t{v} - minus.credit);
    if (line == 3) value[4] = Checked(std::int64_t{value[1]} + value[2] + value[3]);
    if (line == 17) {
      std::int64_t total = 0;
      for (int l = 5; l <= 17; ++l) total = Checked(total + value[l]);
      value[18] = static_cast<std::int32_t>(total);
      value[19] = Checked(std::int64_t{value[4]} - value[18]);
    }
    if (line == 20) value[21] = Checked(std::int64_t{value[19]} - value[20]);
  }
  CellTexts cells;
  for (int line = 1; line <= kLastComputedLine; ++line) {
    cells.push_back({line, layout.amount, AmountFormat(value[line])});
  }
  return cells;
}

}  // namespace ledgerdesk
