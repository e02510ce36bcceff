#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "controls/grid.h"
#include "platform/grid_columns.h"

namespace ledgerdesk {

// What the statement screens do to their grids as grids: laying them out
// and preparing them, redrawn once and with the current cell where a paste
// of a stored grid leaves it.

// What a balance-sheet statement's load handler gives its grid: each column's
// header and width, and the left side's codes "100" … "340" in column 0 of
// rows 1–25, totals row included. Names, right-side codes and classes come
// from the opening-balance file the statements menu pastes over it.
void LayOutBalanceSheetStatement(Grid& grid, std::span<const GridColumn> columns);

// PrepareStatementCells on a statement's grid, which then has its current
// cell at (1, 0).
void PrepareStatementGrid(Grid& statement, std::string_view accountFileText,
                          const std::vector<int>& amountColumns);

// WriteTrendTableFrame on a month-by-month table's grid, and the widths of
// its columns where the book's table gives them.
void WriteTrendTableFrame(Grid& table, Book book);

}  // namespace ledgerdesk
