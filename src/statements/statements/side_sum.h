#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "statements/journal_view.h"

namespace ledgerdesk {

// The last date a sum takes: a MonthEndCutoff (131 … 1231) for the figures
// year to date up to a month's end, or kWholeYear, which takes every line
// and never reads a date (the annual statements).
using Cutoff = std::optional<std::int32_t>;
inline constexpr Cutoff kWholeYear{};

// How a counted side adds its amount.
//   Gross     every side its full amount, into `other`.
//   NetOfTax  the split of the taxed statements: a taxable side ("課税")
//             adds amount / (1 + rate) into `taxable`, every other side its
//             full amount into `other`.
//   TaxPart   a taxable side adds amount - amount / (1 + rate) into
//             `taxable`; other sides are not counted at all.
enum class SumMode { Gross, NetOfTax, TaxPart };

struct SumRule {
  SumMode mode = SumMode::Gross;
  double taxRate = 0.0;  // the TaxRate (0.08 for a rate line "8"); unused by Gross
};
inline constexpr SumRule kGross{};
constexpr SumRule NetOfTaxAt(double taxRate) { return {SumMode::NetOfTax, taxRate}; }
constexpr SumRule TaxPartAt(double taxRate) { return {SumMode::TaxPart, taxRate}; }

// The result of one pass: two running yen sums (RunningYenSum: 32 bits,
// rounded halves to even after every added side). They are kept apart so
// that full amounts never take part in the rounding of the net-of-tax total.
struct SideTotal {
  std::int32_t taxable = 0;
  std::int32_t other = 0;

  // taxable + other in 32 bits; OverflowError when it leaves them.
  std::int32_t Total() const;
  friend bool operator==(const SideTotal&, const SideTotal&) = default;
};

struct SideQuery {
  JournalSide side = JournalSide::Debit;
  std::string_view code;  // exact text; the empty code matches no side
  Cutoff upTo = kWholeYear;
  SumRule rule = kGross;
};

// One pass over the journal for one statement line and one side.
// For each entry in row order: the side's code must equal the query's code;
// then (unless kWholeYear) its date must be <= the cut-off; then, for
// TaxPart, the side must be taxable; only then is the amount read and added.
// A cell is read only when the tests before it hold, and an unreadable date
// or amount on such a row is raised (NotANumberError, OutOfRangeError), as is
// a sum that leaves 32 bits (OverflowError).
SideTotal SumSide(const JournalView& journal, const SideQuery& query);

// The same pass with a test of the side's code text instead of one code (the
// tax rows of a balance sheet take every taxable side whose code lies in a
// range). In TaxPart mode the class is tested before the code, so the test
// sees only taxable sides. A test that throws stops the pass at the first
// side that reaches it. The test is asked once per distinct code text.
SideTotal SumSideWhere(const JournalView& journal, JournalSide side,
                       const std::function<bool(std::string_view code)>& codeTest, Cutoff upTo,
                       SumRule rule);

}  // namespace ledgerdesk
