#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "books/account_chart.h"
#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "journal/journal_entry.h"
#include "controls/grid.h"

namespace ledgerdesk {

// An entry read back from its row, as the input boxes take it.
struct RecalledLine {
  int row;
  std::string date, debitCode, creditCode, amount, description;
  std::string debitClass, creditClass;  // "" in the plain book
};

// One book's journal as its journal screen changes it: the journal of the
// book's state (BookState), shown by the screen's grid, its layout and its
// two files. Writing, storing and recalling rows are the same in both books;
// the layout says where each book keeps its columns.
class JournalBook {
 public:
  JournalBook(App& app, Grid& grid, Book book);

  const JournalLayout& Layout() const { return layout_; }

  // Pastes the stored journal over the journal's cells
  // (BookState::LoadJournal), the grid redrawn once and its current cell at
  // home.
  void Load();

  // Stores the whole grid as the journal file; refused (FileError naming the
  // file) unless the journal was loaded whole.
  void Save();

  // Throws that refusal (FileError naming the file) unless the journal was
  // loaded whole. A registration or correction asks first, so that a
  // journal that cannot take a line says only that: no number is looked at
  // or moved.
  void RefuseUnlessLoadedWhole() const;

  // The cells of a row for the line: number, date and codes as decimal
  // digits, each side's name from the chart ("" for a code it does not
  // name), the classes (taxed book), the amount as AmountFormat of the whole
  // number and the description.
  std::vector<std::string> RowCells(int row, const JournalLine& line, const AccountChart& chart,
                                    std::string_view debitClass = {},
                                    std::string_view creditClass = {}) const;

  // Writes the cells over the row and stores the journal file, and with a
  // next number the number file too. The number file goes first and, should
  // the journal then fail, gets its old bytes back; if even that fails the
  // number stays one ahead, an unused number, never a stored line that the
  // number does not count. Each file is replaced whole or not at all. On any
  // failure the row gets its old cells back and the error is thrown on, so
  // the next registration writes both files again. Refused before anything
  // changes unless the journal was loaded whole. A row outside the journal is
  // OutOfRangeError; cells other than the layout's count a ProgrammingError.
  // A file whose new content is in place but which the system could not
  // confirm on the disk is stored, not failed: the row keeps its new cells
  // and the answer is the message to show once the screen shows the entry
  // as stored (none when everything was confirmed). A stored row is left in
  // sight, the current cell at home.
  [[nodiscard]] std::optional<std::string> Store(int row, const std::vector<std::string>& cells,
                                                 const std::optional<std::string>& nextVoucherNo);

  // Whether the row holds an entry (any cell not empty).
  bool HoldsEntry(int row) const;

  // The number after the journal's last entry: where a new entry goes
  // without replacing one.
  int NumberAfterLastEntry() const;

  // The row a new entry under the shown number goes to: the number's row
  // (EntryRow), but for the full book's number (6000) over an empty last
  // row. The number file is stored before the journal, so a power cut
  // between the two while entry 5999 was registered leaves just that; the
  // entry then goes to the row after the last entry, and the book is full
  // only once 5999 holds one.
  int NewEntryRow(std::string_view numberText) const;

  // A new entry never replaces a stored one. When the row of the number
  // already holds an entry (a number file lost or put back), this answers
  // the number after the last entry, which the screen tells the user
  // (TakenNumberMessage) and shows instead; nothing is written. Otherwise it
  // answers nothing.
  std::optional<int> FreeNumberIfTaken(int row) const;

  // Reads back the entry of the number (codes from the code cells, classes
  // from the class cells). Throws NotANumberError or OutOfRangeError for a
  // number that is not 1 .. 5999 or whose row holds no entry. The grid
  // shows the entry's row; its current cell stays where it is.
  RecalledLine Recall(std::string_view numberText);

 private:
  App& app_;
  BookState& state_;
  Grid& grid_;
  const JournalLayout& layout_;
  const BookFiles& files_;
};

// Puts a recalled line into the boxes.
void FillEntryBoxes(const EntryBoxes& boxes, const RecalledLine& line);

// What the journal screen says when the number it would register under
// already holds an entry and it moves on to the free one.
std::string TakenNumberMessage(int row, int free);

}  // namespace ledgerdesk
