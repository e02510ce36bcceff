#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid.h"

namespace ledgerdesk {

// What a statements-menu button does to each statement grid before showing
// it: paste the book's saved account file (P&L account table or opening
// balances) over rows 1, 2, … of the grid, then empty the named amount
// columns in every data row, one whole column after the other.
//
// The paste clears nothing first: rows past the file's last line and cells
// past a line's last cell keep what they held (on a new screen, its load
// defaults); a missing file pastes nothing; lines beyond the grid's last row
// and cells beyond its last column are dropped. Emptying the amount columns
// explicitly means that no earlier figure survives, even where a line of the
// taxed P&L account file lacks its (normally empty) fourth cell.
//
// The columns are checked before anything changes, and a file that cannot
// be read (FileError) changes nothing either.
void PrepareStatementGrid(Grid& statement, const std::filesystem::path& accountFile,
                          const std::vector<int>& amountColumns);

// The same from the account file's text already read (ReadText), for a
// preparation that fills two grids: it reads both files first, so that a
// file it cannot read leaves both grids as they were, and only then pastes.
void PrepareStatementGridFromText(Grid& statement, std::string_view accountFileText,
                                  const std::vector<int>& amountColumns);

}  // namespace ledgerdesk
