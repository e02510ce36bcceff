/*
 * Wraps one book's journal engine and the grid that shows it: each action builds a fresh engine,
 * lets it change the cells, and on success puts the grid's current cell home.
 */
#include "journal/journal_book.h"

#include "app/shown_grid_file.h"

namespace ledgerdesk {

JournalBook::JournalBook(App& app, Grid& grid, Book book)
    : app_(app), grid_(grid), book_(book) {}

// A new engine is built on every call, so it always uses the paths the App gives at that moment.
JournalEngine JournalBook::Engine() const {
  const BookFiles& files = PartsOf(book_).files;
  return JournalEngine(app_.book(book_), {app_.Path(files.journal), app_.Path(files.voucherNo)});
}

Answer<> JournalBook::Load() {
  const RedrawOff quiet(grid_);
  Answer<> loaded = Engine().Load();
  if (loaded.IsDone()) HomeCell(grid_);
  return loaded;
}

Answer<> JournalBook::Save() {
  Answer<> saved = Engine().Save();
  if (saved.IsDone()) HomeCell(grid_);
  return saved;
}

void JournalBook::ShowStored(int row) {
  // Home first, then ShowRow, so the stored row stays in sight.
  HomeCell(grid_);
  grid_.ShowRow(row);
}

void JournalBook::ShowRecalled(int row) { grid_.ShowRow(row); }

void FillEntryBoxes(const EntryBoxes& boxes, const RecalledLine& line) {
  boxes.date.setText(line.date);
  boxes.debitCode.setText(line.debitCode);
  boxes.creditCode.setText(line.creditCode);
  boxes.amount.setText(line.amount);
  boxes.description.setText(line.description);
}

}  // namespace ledgerdesk
