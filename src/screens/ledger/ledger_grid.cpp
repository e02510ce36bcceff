/*
 * Grid helpers for the ledger screens, all driven by the book's LedgerLayout: column layout,
 * clearing, filling a listing and building the print title.
 */
#include "ledger/ledger_grid.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kTitleSuffix = "勘定";

}  // namespace

void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout) {
  LayOutColumns(grid, layout.columns);
}

void ClearLedger(Grid& grid, TextBox& code, Label& name, const LedgerLayout& layout) {
  grid.Clear();
  // Two rows: header row 0 and one empty row; row 0's texts come from headersAfterClear.
  grid.setRows(2);
  code.setText("");
  name.setCaption("");
  for (int col = 0; col < layout.Cols(); ++col) {
    grid.setTextMatrix(0, col, std::string(layout.headersAfterClear[static_cast<std::size_t>(col)]));
  }
}

void ShowLedgerListing(LedgerListing listing, Grid& grid, Label& name, const LedgerLayout& layout) {
  {
    // One redraw for the whole listing.
    const CellTable::BulkChange quiet(grid.Cells());
    // One grid row per listing row plus the header: 3 listing rows give 4 grid rows, filled at
    // rows 1-3. Cells are moved out of the listing, which is taken by value.
    grid.setRows(static_cast<int>(listing.rows.size()) + 1);
    for (std::size_t r = 0; r < listing.rows.size(); ++r) {
      for (int c = 0; c < layout.Cols(); ++c) {
        grid.setTextMatrix(static_cast<int>(r) + 1, c,
                           std::move(listing.rows[r][static_cast<std::size_t>(c)]));
      }
    }
    grid.setCol(0);
    grid.setColSel(layout.Cols() - 1);
  }
  if (listing.label) name.setCaption(std::move(*listing.label));
}

std::string LedgerPrintTitle(std::string_view name) {
  return std::string(name) + std::string(kTitleSuffix);
}

}  // namespace ledgerdesk
