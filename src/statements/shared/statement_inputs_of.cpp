#include "statements/shared/statement_inputs_of.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "books/book_parts.h"

namespace ledgerdesk {

StatementInputs GatherStatementInputs(App& app, Book book, StatementReads reads) {
  const BookParts& parts = PartsOf(book);
  StatementInputs inputs;
  inputs.book = book;
  if (parts.keepsTax) inputs.taxRate = ReadTaxRate(app);
  inputs.journal = CurrentJournalView(ScreensOf(book).journal(app), parts.journal);
  if (reads == StatementReads::JournalAndOpeningBalances) {
    inputs.openingBalances = &ScreensOf(book).openingBalances(app);
  }
  return inputs;
}

}  // namespace ledgerdesk
