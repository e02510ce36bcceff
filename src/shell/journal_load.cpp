/*
 * Reloads the given book's journal by calling Load on that book's journal object.
 */
#include "shell/journal_load.h"

#include "app/book_screens.h"
#include "journal/journal_book.h"

namespace ledgerdesk {

void LoadJournal(App& app, Book book) {
  ScreensOf(book).journalBook(app).Load();
}

}  // namespace ledgerdesk
