#pragma once

#include "app/app.h"
#include "books/book.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// What a statement reads of its book besides the journal.
enum class StatementReads {
  Journal,                   // the profit and loss, the month-by-month table
  JournalAndOpeningBalances  // the balance sheets
};

// A press's inputs, gathered once before anything is computed: the rate
// first, where the book keeps tax (read anew, so a rate file it cannot use
// stops the press before the journal is read: FileError, NotANumberError,
// OutOfRangeError, see ReadTaxRate), then the current view of the book's
// journal grid, then, if asked, the book's opening balance sheet.
StatementInputs GatherStatementInputs(App& app, Book book,
                                      StatementReads reads = StatementReads::Journal);

}  // namespace ledgerdesk
