#pragma once

#include <string>
#include <vector>

#include "books/book.h"
#include "books/journal_layout.h"
#include "platform/grid.h"

namespace ledgerdesk::testing {

// One journal line of a tiny test book. Cells are written as given, so a
// test can store what the journal screens never would ("abc", "40000").
// The classes are written only into the taxed book's grid.
struct JournalLine {
  std::string date;
  std::string debit;
  std::string credit;
  std::string amount;
  std::string debitClass{};
  std::string creditClass{};
  int row = 0;  // its grid row; 0 puts it in the row after the line before
};

// Writes the line's entry number, date, codes, amount and (in the taxed
// book) classes into row `row` of a journal grid of the book; names and
// description are left as they stand.
void PostLine(Grid& journal, Book book, int row, const JournalLine& line);

// A full-size journal grid (6000 rows) of the book, laid out as the journal
// screen lays it out, holding the lines (entry number and names filled in
// too, as registration writes them).
//   const TinyJournal journal(Book::Taxed, {{"131", "100", "700", "1,080", "", "課税"}});
class TinyJournal : public Grid {
 public:
  TinyJournal(Book book, const std::vector<JournalLine>& lines);
};

}  // namespace ledgerdesk::testing
