/*
 * Resolves the book's journal file under the app's path and loads it into that book's state.
 */
#include "shell/journal_load.h"

#include "books/book_parts.h"

namespace ledgerdesk {

Answer<> LoadJournal(App& app, Book book) {
  return app.book(book).LoadJournal(app.Path(PartsOf(book).files.journal));
}

}  // namespace ledgerdesk
