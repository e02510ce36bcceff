#include "books/book_tables.h"

#include "books/book_parts.h"

namespace ledgerdesk {

BookTables::BookTables(Book book)
    : openingBalances("MSFlexGrid1", kOpeningBalanceRows, PartsOf(book).openingBalances.Cols()),
      plAccounts("MSFlexGrid1", kPLAccountRows, PartsOf(book).plAccounts.Cols()),
      plAccountsAsStored("MSFlexGrid1", kPLAccountRows, PartsOf(book).plAccounts.Cols()) {
  WriteOpeningBalanceDefaults(openingBalances, PartsOf(book).openingBalances);
  WritePLAccountDefaults(plAccounts, PartsOf(book).plAccounts);
  WritePLAccountDefaults(plAccountsAsStored, PartsOf(book).plAccounts);
}

}  // namespace ledgerdesk
