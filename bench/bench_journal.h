#pragma once

#include <string>

#include "books/journal_layout.h"
#include "common/amount_format.h"
#include "platform/grid.h"

namespace ledgerdesk::bench {

// Fills entry rows 1 .. entries the way registration fills them.
inline void FillJournal(Grid& grid, const JournalLayout& layout, int entries) {
  for (int r = 1; r <= entries; ++r) {
    grid.setTextMatrix(r, layout.voucherNo, std::to_string(r));
    grid.setTextMatrix(r, layout.entryDate, std::to_string(101 + (r % 12) * 100));
    grid.setTextMatrix(r, layout.debitCode, "760");
    grid.setTextMatrix(r, layout.debitName, "修繕費");
    grid.setTextMatrix(r, layout.creditCode, "110");
    grid.setTextMatrix(r, layout.creditName, "普通預金");
    if (layout.debitTaxClass >= 0) {
      grid.setTextMatrix(r, layout.debitTaxClass, "課税");
      grid.setTextMatrix(r, layout.creditTaxClass, "不課税");
    }
    grid.setTextMatrix(r, layout.amount, AmountFormat(1000 + r * 37));
    grid.setTextMatrix(r, layout.description, "給湯器交換工事　第" + std::to_string(r) + "号室");
  }
}

}  // namespace ledgerdesk::bench
