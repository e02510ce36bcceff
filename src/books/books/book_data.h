#pragma once

#include "books/book.h"
#include "books/book_tables.h"
#include "books/entry_numbers.h"
#include "books/grid_file_loads.h"
#include "platform/cell_table.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// A book's data while the program runs: what its files hold (the journal's
// cells, the account tables), which of those files loaded whole, and what
// its operations decide beside them (the entry numbers, the correction
// marker, the opening balance sheet's warning). An operation that stores
// files changes a copy of it and puts the copy in place only once the files
// are stored (BookEdit). What the screens hold of a book beside its data is
// BookViewState's.
struct BookData {
  // A book as it starts: an empty journal of `journalRows` rows (the header
  // and the entries), the account tables at their defaults.
  BookData(Book which, int journalRows);
  BookData(const BookData&) = delete;
  BookData& operator=(const BookData&) = delete;

  // A copy of the data to change apart, observed by nobody; cheap, for the
  // tables share their rows with the book's until the copy writes one
  // (CellTable::Copy).
  BookData Copy() const;

  // Becomes `draft`, a Copy of this data changed since: whoever shows a
  // piece that changed hears of it, a table as one whole change, in the
  // order the pieces stand below. Nothing here can fail.
  void PutInPlace(const BookData& draft);

  // Which of the two books it is.
  const Book book;
  // The journal: row 0 the header, row r the entry numbered r.
  CellTable journal;
  // The opening balance sheet and the profit-and-loss accounts.
  BookTables tables;
  // What each of the book's grid files lost at its last load, if anything.
  GridFileLoads loads;
  // The journal's entry numbers: the next new one, the one shown, the one
  // recalled.
  ObservedValue<EntryNumbers> numbers;
  // Whether a correction waits for its entry, as the taxed journal screen
  // marks it (journal_engine.h keeps it with `numbers`).
  ObservedValue<CorrectionMark> correctionMark{CorrectionMark::None};
  // Whether the opening balance sheet's red warning shows: its two sides
  // did not agree at its last "保　存" (kUnbalancedWarning). A registered
  // opening balance takes it away (books/opening_balance_operations.h).
  ObservedValue<bool> openingUnbalanced;

 private:
  struct Copying {};
  BookData(const BookData& other, Copying);
};

}  // namespace ledgerdesk
