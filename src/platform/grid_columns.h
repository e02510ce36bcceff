#pragma once

#include <span>
#include <string_view>

#include "platform/grid.h"

namespace ledgerdesk {

// One column of a screen's grid as its load handler lays it out.
struct GridColumn {
  std::string_view header;  // the text of row 0
  int width;                // twips; 0 hides the column
  ColumnAlignment alignment = ColumnAlignment::General;
};

// Writes each column's header into row 0 and sets its width and alignment.
void LayOutColumns(Grid& grid, std::span<const GridColumn> columns);

}  // namespace ledgerdesk
