#pragma once

#include <string_view>
#include <vector>

#include "platform/cell_table.h"

namespace ledgerdesk {

// What a statements-menu button does to each statement before showing it:
// paste the book's saved account file (P&L account table or opening
// balances), already read (ReadText), over rows 1, 2, … of the statement's
// cells, then empty the named amount columns in every data row, one whole
// column after the other. A preparation that fills two statements reads both
// files first, so that a file it cannot read leaves both as they were.
//
// The paste clears nothing first: rows past the file's last line and cells
// past a line's last cell keep what they held (on a new screen, its load
// defaults); lines beyond the last row and cells beyond the last column are
// dropped. Emptying the amount columns explicitly means that no earlier
// figure survives, even where a line of the taxed P&L account file lacks its
// (normally empty) fourth cell.
//
// The columns are checked before anything changes.
void PrepareStatementCells(CellTable& statement, std::string_view accountFileText,
                           const std::vector<int>& amountColumns);

}  // namespace ledgerdesk
