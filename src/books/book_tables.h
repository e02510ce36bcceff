#pragma once

#include "books/book.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// A book's two account tables while the program runs: its opening balance
// sheet and its profit-and-loss account list, as cells laid out by the
// book's layouts and starting from their defaults. The account screens show
// them; the chart of accounts, the ledgers and the balance sheets read them.
struct BookTables {
  explicit BookTables(Book book);

  CellTable openingBalances;
  CellTable plAccounts;
};

}  // namespace ledgerdesk
