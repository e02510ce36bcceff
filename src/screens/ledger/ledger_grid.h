#pragma once

#include <string>
#include <string_view>

#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/ledger_layout.h"
#include "statements/ledger_listing.h"

namespace ledgerdesk {

// What the ledger screens do to their grids and labels by the book's ledger
// layout (LedgerLayout).

// A new ledger screen's grid: headers, alignments, widths.
void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout);

// "クリアー": every cell emptied, the header and one empty row left, the code
// box and the name label emptied, the header written again. Widths and
// alignments stay.
void ClearLedger(Grid& grid, TextBox& code, Label& name, const LedgerLayout& layout);

// Shows a computed listing: the grid gets exactly its rows under the header
// as it stands, and the name label its text.
void ShowLedgerListing(LedgerListing listing, Grid& grid, Label& name, const LedgerLayout& layout);

// The title of the printed ledger: the listed account's name and "勘定".
std::string LedgerPrintTitle(std::string_view name);

}  // namespace ledgerdesk
