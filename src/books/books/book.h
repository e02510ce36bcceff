#pragma once

namespace ledgerdesk {

// The two books. Their screens and files run side by side; only the user's
// name file is shared. What each is made of: books/book_parts.h, and for its
// screens app/book_screens.h.
enum class Book { Plain, Taxed };

}  // namespace ledgerdesk
