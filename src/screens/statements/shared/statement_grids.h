#pragma once

#include "app/app.h"
#include "books/book.h"
#include "controls/grid.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {

// What the statement screens do to their grids as grids once the book's
// statements are prepared (statement_preparation.h): the grids show the
// prepared cells (StatementsState), each with its current cell at (1, 0) as
// a paste of a stored grid leaves it.

// Where the book's saved account files are on this machine.
AccountFilePaths AccountFilePathsOf(const App& app, Book book);

// A prepared statement's grid: the current cell at home.
void ShowPreparedStatement(Grid& statement);

// A prepared month-by-month table's grid: the current cell at home and the
// widths of its columns where the book's table gives them.
void ShowPreparedTrendTable(Grid& table, Book book);

}  // namespace ledgerdesk
