#include "shell/journal_load.h"

#include "books/book_parts.h"

namespace ledgerdesk {

void LoadJournal(App& app, Book book) {
  app.book(book).LoadJournal(app.Path(PartsOf(book).files.journal));
}

}  // namespace ledgerdesk
