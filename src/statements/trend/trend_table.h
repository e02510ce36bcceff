#pragma once

#include <vector>

#include "books/journal_layout.h"
#include "platform/grid.h"

namespace ledgerdesk {

// What the statements menu writes into a month-by-month table besides the
// account file: the header row, in the taxed book the column widths, and the
// legend columns at the right (the fixed lines' names, every line's code
// "700" … "930"). The month columns and the legend names of the user-named
// lines are left as they are.
void WriteTrendTableFrame(Grid& grid, Book book);

// The column of month 1 .. 12 in a book's table: the plain table has its
// months right after code and name, the taxed one after its class column too.
int TrendMonthColumn(Book book, int month);

// The twelve month columns of a book's table, January first.
std::vector<int> TrendMonthColumns(Book book);

}  // namespace ledgerdesk
