#pragma once

namespace ledgerdesk {

// The two books. Their screens and files run side by side; only the user's
// name file is shared. What each is made of: books/book_parts.h, and for its
// screens app/book_screens.h.
enum class Book { Plain, Taxed };

// What the book has of two things written side by side, the plain book's
// first: the one place where code that serves both books tells them apart.
template <typename T>
const T& OfBook(Book book, const T& plain, const T& taxed) {
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
