/*
 * Wraps the cell-level grid file save and paste for a shown grid, with redraw off during the work
 * and the cursor sent home afterward.
 */
#include "app/shown_grid_file.h"

#include "books/grid_file.h"
#include "platform/text_file.h"

namespace ledgerdesk {

void SaveGridFile(Grid& grid, const std::filesystem::path& path) {
  const RedrawOff quiet(grid);
  SaveGridFile(grid.Cells(), path);
  HomeCell(grid);
}

void LoadGridFile(Grid& grid, const std::filesystem::path& path) {
  PasteGridFileText(grid, ReadText(path));
}

void PasteGridFileText(Grid& grid, std::string_view text) {
  const RedrawOff quiet(grid);
  PasteGridFileText(grid.Cells(), text);
  HomeCell(grid);
}

void HomeCell(Grid& grid) {
  grid.setCol(0);
  // Row 1 is selected only when the grid has it.
  if (grid.Rows() > 1) grid.setRow(1);
}

}  // namespace ledgerdesk
