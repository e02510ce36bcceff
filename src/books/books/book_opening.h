#pragma once

#include "books/book_file_paths.h"
#include "books/book_state.h"
#include "common/answer.h"

namespace ledgerdesk {

// Opens a book: pastes its stored account tables over the state's (the
// profit-and-loss list also over what it goes back to unstored, and what
// each load lost in `loads`), and takes the user's name, the entry number
// and, where the book keeps tax, the rate as stored. The journal is loaded
// apart (BookState::LoadJournal). Missing files leave what the state holds;
// nothing is written. Every file is read before the state changes: one that
// exists but cannot be read fails with the system's description, and the
// state is as it was.
Answer<> OpenBookState(BookState& state, const BookFilePaths& files);

}  // namespace ledgerdesk
