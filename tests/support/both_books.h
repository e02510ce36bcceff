#pragma once

// For the tests that run once for each book.

#include <ostream>

#include <gtest/gtest.h>

#include "books/journal_layout.h"

namespace ledgerdesk::testing {

inline const auto kBothBooks = ::testing::Values(Book::Plain, Book::Taxed);

// The book's name in test names and traces: "Plain" or "Taxed".
inline const char* BookNameOf(Book book) { return book == Book::Plain ? "Plain" : "Taxed"; }

// Names each run after its book: Books/Suite.Test/Plain, .../Taxed.
inline const char* BookName(const ::testing::TestParamInfo<Book>& info) {
  return BookNameOf(info.param);
}

}  // namespace ledgerdesk::testing

namespace ledgerdesk {

// A Book parameter, in test names and failure messages, is its name rather
// than its bytes. In Book's own namespace, where GoogleTest's printer finds
// it by the argument's type; every test of a Book parameter includes this
// header, so each prints the same.
inline void PrintTo(Book book, std::ostream* out) { *out << testing::BookNameOf(book); }

}  // namespace ledgerdesk
