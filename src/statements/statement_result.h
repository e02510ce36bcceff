#pragma once

#include <string>
#include <vector>

#include "platform/grid.h"

namespace ledgerdesk {

// One computed cell of a statement, ready to be written.
struct CellText {
  int row;
  int col;
  std::string text;
  friend bool operator==(const CellText&, const CellText&) = default;
};

// A whole computed result: written only once every cell of it is known.
using CellTexts = std::vector<CellText>;

inline void WriteCells(Grid& grid, const CellTexts& cells) {
  for (const CellText& cell : cells) grid.setTextMatrix(cell.row, cell.col, cell.text);
}

}  // namespace ledgerdesk
