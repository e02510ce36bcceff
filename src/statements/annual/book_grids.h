#pragma once

#include "app/app.h"
#include "journal/journal_grid.h"
#include "platform/grid.h"
#include "setup/account_tables.h"

namespace ledgerdesk {

// Where a book keeps what its statements read: the journal in its journal
// screen's grid, the opening balances in its balance-sheet account screen's
// grid (in memory, so edits not yet saved count).
const Grid& JournalGridOf(App& app, Book book);
const Grid& OpeningBalanceGridOf(App& app, Book book);
const OpeningBalanceLayout& OpeningBalanceLayoutOf(Book book);

}  // namespace ledgerdesk
