#include "journal/journal_book.h"

#include "app/shown_grid_file.h"

namespace ledgerdesk {

JournalBook::JournalBook(App& app, Grid& grid, Book book)
    : app_(app), grid_(grid), book_(book) {}

JournalEngine JournalBook::Engine() const {
  const BookFiles& files = PartsOf(book_).files;
  return JournalEngine(app_.book(book_), {app_.Path(files.journal), app_.Path(files.voucherNo)});
}

void JournalBook::Load() {
  StoreOrLoadShown(grid_, [this](CellTable&) { Engine().Load(); });
}

void JournalBook::Save() {
  Engine().Save();
  HomeCell(grid_);
}

void JournalBook::ShowStored(int row) {
  HomeCell(grid_);
  grid_.ShowRow(row);
}

void JournalBook::ShowRecalled(int row) { grid_.ShowRow(row); }

std::string TakenNumberMessage(int row, int free) {
  return "仕訳番号 " + std::to_string(row) +
         " には既に仕訳が登録されているため、登録しませんでした。\n"
         "次の番号を " + std::to_string(free) + " にしました。もう一度登録してください。";
}

void FillEntryBoxes(const EntryBoxes& boxes, const RecalledLine& line) {
  boxes.date.setText(line.date);
  boxes.debitCode.setText(line.debitCode);
  boxes.creditCode.setText(line.creditCode);
  boxes.amount.setText(line.amount);
  boxes.description.setText(line.description);
}

}  // namespace ledgerdesk
