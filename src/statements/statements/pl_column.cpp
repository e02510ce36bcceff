#include "statements/pl_column.h"

#include "common/errors.h"
#include "common/running_yen_sum.h"

namespace ledgerdesk {
namespace {

// Only a Split line in the taxed book (a rate is present) is summed net of tax; the plain book and
// Gross lines are summed in full.
SumRule RuleOf(const PLLine& line, PLTaxRate taxRate) {
  if (taxRate && line.tax == PLTaxTreatment::Split) return NetOfTaxAt(*taxRate);
  return kGross;
}

std::int32_t& At(PLColumn& column, int row) { return column[static_cast<std::size_t>(row - 1)]; }

}  // namespace

std::int32_t SumPLLine(const JournalView& journal, const PLLine& line, std::string_view code,
                       Cutoff upTo, PLTaxRate taxRate) {
  if (!line.HasPasses()) {
    throw ProgrammingError("line " + std::to_string(line.row) + " is not summed from the journal");
  }
  const bool income = line.kind == PLLineKind::Income;
  const SumRule rule = RuleOf(line, taxRate);
  const JournalSide firstSide = income ? JournalSide::Credit : JournalSide::Debit;
  const JournalSide secondSide = income ? JournalSide::Debit : JournalSide::Credit;
  const SideTotal first = SumSide(journal, {firstSide, code, upTo, rule});
  const SideTotal second = SumSide(journal, {secondSide, code, upTo, rule});
  // The first side's whole total starts the value, and the second side's two parts are subtracted
  // one by one. For example, on an income line, credits of 1,000 and debits of 200 give 800.
  RunningYenSum value(first.Total());
  value.AddWhole(-std::int64_t{second.taxable});
  value.AddWhole(-std::int64_t{second.other});
  return value.Value();
}

void FillPLTotals(PLColumn& column) {
  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines) break;
    if (line.kind == PLLineKind::Total) {
      RunningYenSum sum;
      for (int row = line.first; row <= line.last; ++row) sum.AddWhole(At(column, row));
      At(column, line.row) = sum.Value();
    } else if (line.kind == PLLineKind::Difference) {
      RunningYenSum difference(At(column, line.first));
      difference.AddWhole(-std::int64_t{At(column, line.last)});
      At(column, line.row) = difference.Value();
    }
  }
}

PLColumn ComputePLColumn(const JournalView& journal, const PLCodes& codes, Cutoff upTo,
                         PLTaxRate taxRate) {
  PLColumn column{};
  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines) break;
    if (line.HasPasses()) {
      At(column, line.row) =
          SumPLLine(journal, line, codes[static_cast<std::size_t>(line.row - 1)], upTo, taxRate);
    }
  }
  // Must come after the summed lines are in place, because the totals read them from the column.
  FillPLTotals(column);
  return column;
}

}  // namespace ledgerdesk
