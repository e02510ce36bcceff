#pragma once

#include <memory>

#include "books/book.h"
#include "platform/grid.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"

namespace ledgerdesk {

// What a statement's figures are computed from besides the statement's own
// grid, gathered by the screen once per press before anything is computed:
// the book, its journal as the statements read it (shared while the journal
// grid stands unchanged), its rate where it keeps tax, and, for the balance
// sheets, its opening balance sheet as the account table holds it now.
struct StatementInputs {
  Book book = Book::Plain;
  std::shared_ptr<const JournalView> journal;
  // The book's rate, read anew for this press; none where the book keeps no
  // tax, and then every line counts gross.
  PLTaxRate taxRate;
  // The opening balance sheet's grid; only the balance sheets read it.
  const Grid* openingBalances = nullptr;

  const JournalView& Journal() const;
  const Grid& OpeningBalances() const;
};

}  // namespace ledgerdesk
