#include "journal/journal_book.h"

#include "app/shown_grid_file.h"

namespace ledgerdesk {

JournalBook::JournalBook(App& app, Grid& grid, Book book)
    : app_(app), grid_(grid), book_(book), layout_(PartsOf(book).journal) {}

JournalEngine JournalBook::Engine() const {
  const BookFiles& files = PartsOf(book_).files;
  return JournalEngine(app_.book(book_), {app_.Path(files.journal), app_.Path(files.voucherNo)});
}

std::vector<std::string> JournalBook::RowCells(int row, const JournalLine& line,
                                               const AccountChart& chart,
                                               std::string_view debitClass,
                                               std::string_view creditClass) const {
  return JournalRowCells(layout_, row, line, chart,
                         {std::string(debitClass), std::string(creditClass)});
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

std::optional<std::string> JournalBook::Store(int row, const std::vector<std::string>& cells,
                                              const std::optional<std::string>& nextVoucherNo) {
  std::optional<std::string> unconfirmed = Engine().StoreRow(row, cells, nextVoucherNo);
  ShowStored(row);
  return unconfirmed;
}

void JournalBook::ShowStored(int row) {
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
