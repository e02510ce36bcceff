/*
 * Writes a screen's column list into a grid: list entry i sets grid column i's row-0 text,
 * alignment and width, and later columns keep theirs.
 */
#include "platform/grid_columns.h"

#include <string>

namespace ledgerdesk {

void LayOutColumns(Grid& grid, std::span<const GridColumn> columns) {
  for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
    const GridColumn& column = columns[static_cast<std::size_t>(col)];
    grid.setTextMatrix(0, col, std::string(column.header));
    grid.setColAlignment(col, column.alignment);
    grid.setColWidth(col, column.width);
  }
}

}  // namespace ledgerdesk
