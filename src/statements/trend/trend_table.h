#pragma once

#include "books/journal_layout.h"
#include "platform/grid.h"

namespace ledgerdesk {

// What the statements menu writes into a month-by-month table besides the
// account file: the header row, in the taxed book the column widths, and the
// legend columns at the right (the fixed lines' names, every line's code
// "700" … "930"). The month columns and the legend names of the user-named
// lines are left as they are.
void WriteTrendTableFrame(Grid& grid, Book book);

}  // namespace ledgerdesk
