#pragma once

// Small helpers for the account-table tests: the grid's cells as plain
// values to compare.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "controls/grid.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "support/widget_queries.h"

namespace ledgerdesk::testing {

// Every cell, header row included, row by row.
inline std::vector<std::string> Cells(const Grid& grid) {
  std::vector<std::string> cells;
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
  }
  return cells;
}

inline std::string& At(std::vector<std::string>& cells, const Grid& grid, int row, int col) {
  return cells.at(static_cast<std::size_t>(row * grid.Cols() + col));
}

// A text's lines, each ended by CR LF (a last line without one is kept too).
inline std::vector<std::string> SplitCrLf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 2);
  }
  return lines;
}

// The lines a save of the grid would store.
inline std::vector<std::string> StoredLines(const Grid& grid) {
  return SplitCrLf(GridFileText(grid.Cells()));
}

}  // namespace ledgerdesk::testing
