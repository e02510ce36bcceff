#pragma once

#include <string_view>
#include <vector>

#include "platform/grid.h"
#include "platform/grid_columns.h"

namespace ledgerdesk {

// The columns of a ledger screen's grid, and their headers once the listing
// has been cleared (column 1 is headed "ＮＯ" on a new screen, "伝票NO" after).
struct LedgerLayout {
  std::vector<GridColumn> columns;
  std::vector<std::string_view> headersAfterClear;
};

const LedgerLayout& PlainLedger();
const LedgerLayout& TaxedLedger();

// A new ledger screen's grid: headers, alignments, widths.
void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout);

}  // namespace ledgerdesk
