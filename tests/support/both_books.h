#pragma once

// For the tests that run once for each book.

#include <gtest/gtest.h>

#include "books/journal_layout.h"

namespace ledgerdesk::testing {

inline const auto kBothBooks = ::testing::Values(Book::Plain, Book::Taxed);

// Names each run after its book: Books/Suite.Test/Plain, .../Taxed.
inline const char* BookName(const ::testing::TestParamInfo<Book>& info) {
  return info.param == Book::Plain ? "Plain" : "Taxed";
}

}  // namespace ledgerdesk::testing
