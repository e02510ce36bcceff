/*
 * Declares per-code journal sums in 32-bit yen. AnnualJournalSums keeps references to a journal
 * grid and its layout, so both must outlive it.
 */
#pragma once

// TEMPORARY: stands in for the statement core until it lands.

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/app.h"
#include "journal/journal_grid.h"
#include "platform/grid.h"

namespace ledgerdesk {

struct SideSums {
  std::int32_t debit = 0;
  std::int32_t credit = 0;
};

// Taxable plus other is not Gross for the same code, since the taxable half is counted net of tax.
struct SplitSideSums {
  SideSums taxable;  // net of tax
  SideSums other;    // gross
};

class AnnualJournalSums {
 public:
  AnnualJournalSums(const Grid& journal, const JournalLayout& layout)
      : journal_(journal), layout_(layout) {}
  SideSums Gross(std::string_view code) const;
  SplitSideSums Split(std::string_view code, double rate) const;
  SideSums TaxParts(const std::function<bool(std::int32_t code)>& counts, double rate) const;

 private:
  const Grid& journal_;
  const JournalLayout& layout_;
};

const Grid& JournalGridOf(App& app, Book book);
double ReadTaxRate(App& app);

}  // namespace ledgerdesk
