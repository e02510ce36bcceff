#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "statements/journal_view.h"
#include "statements/pl_line_table.h"
#include "statements/side_sum.h"

namespace ledgerdesk {

// The code texts of lines 1 .. 24 as a prepared statement holds them in its
// code column (pasted from the P&L account file); index r - 1 for line r. A
// line whose code is empty sums to 0.
using PLCodes = std::array<std::string, kPLLineCount>;

// The book's rate: std::nullopt for the plain book (every line gross), the
// TaxRate for the taxed book (Split lines net of tax, Gross lines in full).
using PLTaxRate = std::optional<double>;

// The value of one Income or Expense line up to a cut-off: the two passes of
// its own code, income credit first, expense debit first, combined in 32 bits
// as (first taxable + first other) - second taxable - second other.
// A line without passes is a ProgrammingError.
std::int32_t SumPLLine(const JournalView& journal, const PLLine& line, std::string_view code,
                       Cutoff upTo, PLTaxRate taxRate);

// Lines 1 .. 21 of a P&L column; the value of line r at index r - 1.
using PLColumn = std::array<std::int32_t, kComputedPLLines>;

// Fills the Total and Difference lines (4, 18, 19, 21) from the other lines
// of the column, in 32 bits (OverflowError). The trend table fills its month
// values first and then calls this for each month column.
void FillPLTotals(PLColumn& column);

// A whole column: every line with passes by SumPLLine, then the totals. The
// annual statements pass kWholeYear, the monthly ones MonthEndCutoff(m).
// Throws whatever a pass throws; returns only a complete column.
PLColumn ComputePLColumn(const JournalView& journal, const PLCodes& codes, Cutoff upTo,
                         PLTaxRate taxRate);

}  // namespace ledgerdesk
