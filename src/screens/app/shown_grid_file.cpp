/*
 * Wraps the books/ grid-file routines for a shown grid: redraws are held back during the change,
 * then the current cell returns home.
 */
#include "app/shown_grid_file.h"

#include "books/grid_file.h"
#include "platform/text_file.h"

namespace ledgerdesk {

void SaveGridFile(Grid& grid, const std::filesystem::path& path) {
  // If the store throws, HomeCell is skipped, but RedrawOff's destructor still ends the bulk
  // change.
  const RedrawOff quiet(grid);
  SaveGridFile(grid.Cells(), path);
  HomeCell(grid);
}

GridFileLoad LoadGridFile(Grid& grid, const std::filesystem::path& path) {
  return PasteGridFileText(grid, ReadText(path));
}

GridFileLoad PasteGridFileText(Grid& grid, std::string_view text) {
  const RedrawOff quiet(grid);
  const GridFileLoad found = PasteGridFileText(grid.Cells(), text);
  HomeCell(grid);
  return found;
}

void HomeCell(Grid& grid) {
  grid.setCol(0);
  // A grid with only its header row keeps its current row.
  if (grid.Rows() > 1) grid.setRow(1);
}

}  // namespace ledgerdesk
