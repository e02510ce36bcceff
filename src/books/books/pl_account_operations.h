#pragma once

#include <string_view>

#include "books/book_state.h"
#include "common/answer.h"

namespace ledgerdesk {

// A profit-and-loss line's registration, as an operation on the book's
// state: the name for a user-named line's code (UserNamedPLRow) and, where
// the book keeps tax, the class (the screen's selection, "" for none). A code
// that names no such line writes nothing and is no refusal. Refused, changing
// nothing, for characters the file cannot hold.
Answer<> RegisterPLLine(BookState& state, std::string_view code, std::string_view name,
                        std::string_view taxClass);

}  // namespace ledgerdesk
