#pragma once

#include <filesystem>
#include <string_view>

#include "books/book_state.h"
#include "common/answer.h"

namespace ledgerdesk {

// The one-line values of a book's state stored in their files, each exactly
// as typed, as one line (WriteOneLineFile). Refused, writing nothing, for
// characters the file cannot hold; a file that cannot be written fails with
// the system's description; one in place that the system could not confirm
// on the disk is done, and told.

// The user's name (BookState::userName), to the name file.
Answer<> StoreUserName(const BookState& state, const std::filesystem::path& file);

// The taxed book's rate as typed (BookState::rate), to the rate file, which
// the taxed computations read.
Answer<> StoreRate(const BookState& state, const std::filesystem::path& file);

// A file the user chose in the set-up screen's save dialog, made holding
// `text` as written (ReplaceTextFile): refused, writing nothing, for
// characters the file cannot hold; a file that cannot be written fails with
// the system's description, and one the system could not confirm on the
// disk too, in words that say it was written.
Answer<> CreateChosenFile(const std::filesystem::path& file, std::string_view text);

}  // namespace ledgerdesk
