#pragma once

#include <string>
#include <utility>
#include <vector>

#include "books/book.h"
#include "books/journal_layout.h"
#include "platform/cell_table.h"
#include "controls/grid.h"

namespace ledgerdesk::testing {

// One journal line of a test book, in either book. Cells are written as
// given, so a test can store what the journal screens never would ("abc",
// "40000"). The classes are written only into the taxed book's grid.
//   {"131", "100", "700", "1,080", "", "課税"}
struct JournalLine {
  std::string date{};
  std::string debit{};
  std::string credit{};
  std::string amount{};
  std::string debitClass{};
  std::string creditClass{};
  int row = 0;  // its grid row; 0 puts it in the row after the line before
  std::string debitName{};
  std::string creditName{};
  std::string description{};
};

// A line as the user types it on a journal screen, which takes its classes
// from the account tables.
inline JournalLine TypedLine(std::string date, std::string debit, std::string credit,
                             std::string amount, std::string description) {
  return {.date = std::move(date),
          .debit = std::move(debit),
          .credit = std::move(credit),
          .amount = std::move(amount),
          .description = std::move(description)};
}

// Writes the line's entry number (the row), date, codes, amount and (in the
// taxed book) classes into row `row` of a journal of the book (its cells, or
// the grid of a journal screen); names and description are left as they
// stand.
void PostLine(CellTable& journal, Book book, int row, const JournalLine& line);
void PostLine(Grid& journal, Book book, int row, const JournalLine& line);

// Writes the line's account names and description into row `row`.
void NameLine(CellTable& journal, Book book, int row, const JournalLine& line);
void NameLine(Grid& journal, Book book, int row, const JournalLine& line);

// Both of the above: every cell of the line, as registration writes it.
void PostNamedLine(CellTable& journal, Book book, int row, const JournalLine& line);
void PostNamedLine(Grid& journal, Book book, int row, const JournalLine& line);

// Posts each line into its row (the row after the line before when it names
// none, from row 1), names and description left as they stand.
void PostLines(CellTable& journal, Book book, const std::vector<JournalLine>& lines);
void PostLines(Grid& journal, Book book, const std::vector<JournalLine>& lines);

// A journal grid of the book's shape (6000 rows), not yet laid out.
Grid MakeJournalGrid(const JournalLayout& layout, std::string name = "MSFlexGrid1");

// The cells of a full-size journal (6000 rows) of the book, with the journal
// screen's headers, holding the lines (entry number and names filled in too,
// as registration writes them: "科目" and the code when the line names no
// account, "摘要" when it has no description).
//   const TinyJournal journal(Book::Taxed, {{"131", "100", "700", "1,080", "", "課税"}});
class TinyJournal : public CellTable {
 public:
  TinyJournal(Book book, const std::vector<JournalLine>& lines);
};

}  // namespace ledgerdesk::testing
