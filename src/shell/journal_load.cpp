#include "shell/journal_load.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "books/grid_file.h"

namespace ledgerdesk {

void LoadJournal(App& app, Book book) {
  LoadGridFile(ScreensOf(book).journal(app), app.Path(PartsOf(book).files.journal));
}

}  // namespace ledgerdesk
