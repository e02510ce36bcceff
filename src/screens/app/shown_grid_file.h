#pragma once

#include <filesystem>
#include <string_view>

#include "books/grid_file.h"
#include "controls/grid.h"

namespace ledgerdesk {

// The stored grids of books/grid_file.h for a grid on a screen: the grid
// redraws once, when the whole file is stored or pasted, and is left with
// its current cell at (1, 0), where a store or load always leaves it.
void SaveGridFile(Grid& grid, const std::filesystem::path& path);
GridFileLoad LoadGridFile(Grid& grid, const std::filesystem::path& path);
GridFileLoad PasteGridFileText(Grid& grid, std::string_view text);

// The current cell a store or load leaves: column 0 of the first row under
// the header.
void HomeCell(Grid& grid);

// Holds a grid's redrawing back for a bulk change of the cells it shows and
// redraws it once, however the change ends.
class RedrawOff {
 public:
  explicit RedrawOff(Grid& grid) : bulk_(grid.Cells()) {}

 private:
  CellTable::BulkChange bulk_;
};

// A store or load of a shown grid's cells through another routine (the
// book's GridFileLoads): the grid redraws once, when it ends, and is left
// with its current cell at home unless it fails.
template <typename Store>
void StoreOrLoadShown(Grid& grid, Store store) {
  const RedrawOff quiet(grid);
  store(grid.Cells());
  HomeCell(grid);
}

}  // namespace ledgerdesk
