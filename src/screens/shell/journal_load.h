#pragma once

#include "app/app.h"
#include "books/book.h"
#include "common/answer.h"

namespace ledgerdesk {

// Pastes the book's stored journal over the journal of its state
// (BookState::LoadJournal); no screen need exist. The cells are not
// cleared first: rows past the file's last line keep what they hold; a
// missing file changes nothing. A file that cannot be read fails, naming
// it, and the book's journal is then written by nothing until a later load
// succeeds.
Answer<> LoadJournal(App& app, Book book);

}  // namespace ledgerdesk
