#pragma once

#include <span>

#include "platform/grid.h"
#include "platform/grid_columns.h"

namespace ledgerdesk {

// What a balance-sheet statement's load handler gives its grid: each column's
// header and width, and the left side's codes "100" … "340" (90 + 10 × row) in
// column 0 of rows 1–25, totals row included. Names, right-side codes and
// classes come from the opening-balance file the statements menu pastes over it.
void LayOutBalanceSheetStatement(Grid& grid, std::span<const GridColumn> columns);

}  // namespace ledgerdesk
