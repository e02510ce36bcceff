#pragma once

#include <filesystem>

#include "books/book_answer.h"
#include "books/book_state.h"

namespace ledgerdesk {

// The one-line values of a book's state stored in their files, each exactly
// as typed, as one line (WriteOneLineFile). Refused, writing nothing, for
// characters the file cannot hold; a file that cannot be written is refused
// with the system's description.

// The user's name (BookState::userName), to the name file.
BookAnswer StoreUserName(const BookState& state, const std::filesystem::path& file);

// The taxed book's rate as typed (BookState::rate), to the rate file, which
// the taxed computations read.
BookAnswer StoreRate(const BookState& state, const std::filesystem::path& file);

}  // namespace ledgerdesk
