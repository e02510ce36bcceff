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
  BookTables(const BookTables&) = delete;
  BookTables& operator=(const BookTables&) = delete;

  // A copy of the three tables to change apart (CellTable::Copy), and the
  // tables taking such a copy back (CellTable::PutInPlace).
  BookTables Copy() const;
  void PutInPlace(const BookTables& draft);

  CellTable openingBalances;
  CellTable plAccounts;
  // What the profit-and-loss account list goes back to when its screen is
  // left unstored: the list as last stored, with every file loaded since
  // pasted over it as over the list, so that cells a short file does not
  // reach keep what was stored there, not what was typed since.
  CellTable plAccountsAsStored;

 private:
  struct Copying {};
  BookTables(const BookTables& other, Copying);
};

}  // namespace ledgerdesk
