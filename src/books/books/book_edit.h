#pragma once

#include "books/book_data.h"

namespace ledgerdesk {

// The one guard of every operation that changes a book's data and stores
// its files. The operation changes the guard's draft (BookData::Copy),
// stores its files from the draft, and only then puts the draft in place
// (PutInPlace). A refusal, a failure or an exception before that simply
// drops the draft: the book is as it was, and whoever shows it heard
// nothing. No store writes an undo of its own.
class BookEdit {
 public:
  explicit BookEdit(BookData& book) : book_(book), draft_(book.Copy()) {}
  BookEdit(const BookEdit&) = delete;
  BookEdit& operator=(const BookEdit&) = delete;

  // The copy the operation changes and stores from.
  BookData& Draft() { return draft_; }

  // The book becomes the draft (BookData::PutInPlace). Called once the
  // files are stored, as the operation's last change.
  void PutInPlace() { book_.PutInPlace(draft_); }

 private:
  BookData& book_;
  BookData draft_;
};

}  // namespace ledgerdesk
