/*
 * Builds a book's three account tables at the column counts its layouts give and fills them with
 * defaults. Copy and PutInPlace move all three together, so a draft can be edited apart and put
 * back as one.
 */
#include "books/book_tables.h"

#include "books/book_parts.h"

namespace ledgerdesk {

BookTables::BookTables(Book book)
    : openingBalances("MSFlexGrid1", kOpeningBalanceRows, PartsOf(book).openingBalances.Cols()),
      plAccounts("MSFlexGrid1", kPLAccountRows, PartsOf(book).plAccounts.Cols()),
      plAccountsAsStored("MSFlexGrid1", kPLAccountRows, PartsOf(book).plAccounts.Cols()) {
  WriteOpeningBalanceDefaults(openingBalances, PartsOf(book).openingBalances);
  WritePLAccountDefaults(plAccounts, PartsOf(book).plAccounts);
  // The as-stored list starts from the same defaults as the list, so leaving its screen unstored
  // before any load goes back to them.
  WritePLAccountDefaults(plAccountsAsStored, PartsOf(book).plAccounts);
}

BookTables::BookTables(const BookTables& other, Copying)
    : openingBalances(other.openingBalances.Copy()),
      plAccounts(other.plAccounts.Copy()),
      plAccountsAsStored(other.plAccountsAsStored.Copy()) {}

BookTables BookTables::Copy() const { return BookTables(*this, Copying{}); }

void BookTables::PutInPlace(const BookTables& draft) {
  // All three take their drafts, the as-stored list with the rest, so the list and what it goes
  // back to stay in step.
  openingBalances.PutInPlace(draft.openingBalances);
  plAccounts.PutInPlace(draft.plAccounts);
  plAccountsAsStored.PutInPlace(draft.plAccountsAsStored);
}

}  // namespace ledgerdesk
