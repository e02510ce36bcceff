#include "shell/journal_load.h"

#include "journal/form2.h"
#include "journal/form24.h"
#include "books/grid_file.h"

namespace ledgerdesk {

void LoadJournal(App& app, Book book) {
  Grid& grid = book == Book::Plain ? app.screen<form2>().MSFlexGrid1
                                   : app.screen<Form24>().MSFlexGrid1;
  LoadGridFile(grid, app.Path(JournalLayoutOf(book).journalFile));
}

}  // namespace ledgerdesk
