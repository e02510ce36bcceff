#pragma once

#include <string_view>
#include <vector>

#include "platform/grid.h"

namespace ledgerdesk {

// One column of a ledger screen's grid. Column 1 is headed "ＮＯ" on a new
// screen and "伝票NO" once the listing has been cleared.
struct LedgerColumn {
  std::string_view header;
  std::string_view headerAfterClear;
  int width;  // twips; 0 hides the column
  ColumnAlignment alignment;
};

using LedgerLayout = std::vector<LedgerColumn>;

const LedgerLayout& PlainLedger();
const LedgerLayout& TaxedLedger();

// A new ledger screen's grid: headers (column 1 first), alignments, widths.
void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout);

}  // namespace ledgerdesk
