#include "books/book_parts.h"
#include "books/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

// The two books' parts must not cross: a taxed layout under the plain book, or
// both books on one file, would mix the two sets of books on disk.
TEST(BookParts, EachBookHasItsOwnFilesAndLayoutsOfItsOwnKind) {
  const BookParts& plain = PartsOf(Book::Plain);
  const BookParts& taxed = PartsOf(Book::Taxed);
  for (const BookParts* parts : {&plain, &taxed}) {
    SCOPED_TRACE(parts->keepsTax ? "taxed" : "plain");
    EXPECT_EQ(parts->journal.book, parts->book);
    EXPECT_EQ(parts->journal.debitTaxClass >= 0, parts->keepsTax);
    EXPECT_EQ(parts->openingBalances.Taxed(), parts->keepsTax);
    EXPECT_EQ(parts->plAccounts.Taxed(), parts->keepsTax);
    EXPECT_EQ(!parts->files.taxRate.empty(), parts->keepsTax);
  }
  EXPECT_EQ(plain.book, Book::Plain);
  EXPECT_EQ(taxed.book, Book::Taxed);

  const auto own = [](const BookFiles& f) {
    return std::vector<std::string_view>{f.journal, f.voucherNo, f.openingBalances, f.plAccounts};
  };
  for (std::string_view file : own(plain.files)) {
    for (std::string_view other : own(taxed.files)) EXPECT_NE(file, other);
  }
  // Only the user's name is kept once for both.
  EXPECT_EQ(plain.files.userName, taxed.files.userName);
}

// Start-up removes the leftovers of cut-short saves of the files in this
// list only: a book's file missing from it would keep its leftovers.
TEST(BookParts, EveryFileOfEitherBookIsADataFile) {
  const auto& every = data_files::kEveryFile;
  for (Book book : {Book::Plain, Book::Taxed}) {
    const BookFiles& f = PartsOf(book).files;
    for (std::string_view file :
         {f.journal, f.voucherNo, f.openingBalances, f.plAccounts, f.taxRate, f.userName}) {
      if (file.empty()) continue;
      EXPECT_NE(std::find(every.begin(), every.end(), file), every.end()) << file;
    }
  }
}

}  // namespace
}  // namespace ledgerdesk
