#include "journal/journal_book.h"

#include "app/screen.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "books/journal_entries.h"
#include "books/voucher_no_file.h"
#include "common/amount_format.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

// Puts a file back as it was before a write that has to be undone.
void RestoreFile(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
  if (bytes) {
    ReplaceFileBytes(path, *bytes);
  } else {
    RemoveSavedFile(path);
  }
}

}  // namespace

JournalBook::JournalBook(App& app, Grid& grid, Book book)
    : app_(app),
      state_(app.book(book)),
      grid_(grid),
      layout_(PartsOf(book).journal),
      files_(PartsOf(book).files) {}

std::vector<std::string> JournalBook::RowCells(int row, const JournalLine& line,
                                               const AccountChart& chart,
                                               std::string_view debitClass,
                                               std::string_view creditClass) const {
  auto nameOf = [&chart](const std::optional<int>& account, JournalSide side) {
    if (!account) return std::string();
    return chart.Name(*account, side).value_or(std::string());
  };
  std::vector<std::string> cells(static_cast<std::size_t>(layout_.Cols()));
  auto put = [&cells](int col, std::string text) {
    if (col >= 0) cells[static_cast<std::size_t>(col)] = std::move(text);
  };
  put(layout_.voucherNo, NumberText(row));
  put(layout_.entryDate, std::to_string(line.date));
  put(layout_.debitCode, std::to_string(line.debitCode));
  put(layout_.debitName, nameOf(line.debitAccount, JournalSide::Debit));
  put(layout_.debitTaxClass, std::string(debitClass));
  put(layout_.creditCode, std::to_string(line.creditCode));
  put(layout_.creditName, nameOf(line.creditAccount, JournalSide::Credit));
  put(layout_.creditTaxClass, std::string(creditClass));
  put(layout_.amount, AmountFormat(line.amount));
  put(layout_.description, line.description);
  return cells;
}

void JournalBook::Load() {
  StoreOrLoadShown(grid_, [this](CellTable&) { state_.LoadJournal(app_.Path(files_.journal)); });
}

void JournalBook::RefuseUnlessLoadedWhole() const {
  state_.RefuseSavingJournal(app_.Path(files_.journal));
}

void JournalBook::Save() {
  RefuseUnlessLoadedWhole();
  SaveGridFile(grid_, app_.Path(files_.journal));
}

std::optional<std::string> JournalBook::Store(int row, const std::vector<std::string>& cells,
                                              const std::optional<std::string>& nextVoucherNo) {
  if (static_cast<int>(cells.size()) != layout_.Cols()) {
    throw ProgrammingError("a journal row of " + std::to_string(cells.size()) + " cells");
  }
  // The number comes from the number file: a number no row has is bad input.
  if (row < 1 || row > kLastVoucherNo) throw OutOfRangeError("no journal row " + std::to_string(row));
  RefuseUnlessLoadedWhole();
  const auto numberFile = app_.Path(files_.voucherNo);
  const std::optional<std::string> numberBefore =
      nextVoucherNo ? ReadFileBytes(numberFile) : std::nullopt;

  std::vector<std::string> before;
  before.reserve(cells.size());
  for (int col = 0; col < layout_.Cols(); ++col) {
    before.push_back(grid_.TextMatrix(row, col));
    grid_.setTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
  }
  // A file in place but not confirmed on the disk counts as stored: putting
  // it back would undo what the disk may already hold, and the entry would
  // be posted twice.
  std::optional<UnconfirmedWriteError> unconfirmed;
  try {
    if (nextVoucherNo) {
      try {
        WriteVoucherNo(numberFile, *nextVoucherNo);
      } catch (const UnconfirmedWriteError& error) {
        unconfirmed = error;
      }
    }
    try {
      SaveGridFile(grid_, app_.Path(files_.journal));
    } catch (const UnconfirmedWriteError& error) {
      unconfirmed = error;
    } catch (...) {
      if (nextVoucherNo) {
        try {
          RestoreFile(numberFile, numberBefore);
        } catch (const std::exception&) {
          // The number stays one ahead: an unused number, nothing lost.
        }
      }
      throw;
    }
  } catch (...) {
    for (int col = 0; col < layout_.Cols(); ++col) {
      grid_.setTextMatrix(row, col, std::move(before[static_cast<std::size_t>(col)]));
    }
    throw;
  }
  // The save took the current cell home; the user still sees the line.
  grid_.ShowRow(row);
  if (!unconfirmed) return std::nullopt;
  return "仕訳番号 " + std::to_string(row) +
         " の仕訳を保存しました。同じ仕訳をもう一度登録する必要はありません。\n" +
         unconfirmed->what();
}

bool JournalBook::HoldsEntry(int row) const { return ledgerdesk::HoldsEntry(grid_.Cells(), row); }

int JournalBook::NumberAfterLastEntry() const {
  return ledgerdesk::NumberAfterLastEntry(grid_.Cells());
}

int JournalBook::NewEntryRow(std::string_view numberText) const {
  if (TryToInt32(numberText) == kLastVoucherNo + 1 && !HoldsEntry(kLastVoucherNo)) {
    return NumberAfterLastEntry();
  }
  return EntryRow(numberText);
}

std::optional<int> JournalBook::FreeNumberIfTaken(int row) const {
  if (!HoldsEntry(row)) return std::nullopt;
  return NumberAfterLastEntry();
}

std::string TakenNumberMessage(int row, int free) {
  return "仕訳番号 " + std::to_string(row) +
         " には既に仕訳が登録されているため、登録しませんでした。\n"
         "次の番号を " + std::to_string(free) + " にしました。もう一度登録してください。";
}

RecalledLine JournalBook::Recall(std::string_view numberText) {
  const int row = EntryRow(numberText);
  if (!HoldsEntry(row)) {
    throw OutOfRangeError("journal row " + std::to_string(row) + " holds no entry");
  }
  grid_.ShowRow(row);
  auto cell = [this, row](int col) {
    return col < 0 ? std::string() : grid_.TextMatrix(row, col);
  };
  return RecalledLine{
      .row = row,
      .date = cell(layout_.entryDate),
      .debitCode = cell(layout_.debitCode),
      .creditCode = cell(layout_.creditCode),
      .amount = cell(layout_.amount),
      .description = cell(layout_.description),
      .debitClass = cell(layout_.debitTaxClass),
      .creditClass = cell(layout_.creditTaxClass),
  };
}

void FillEntryBoxes(const EntryBoxes& boxes, const RecalledLine& line) {
  boxes.date.setText(line.date);
  boxes.debitCode.setText(line.debitCode);
  boxes.creditCode.setText(line.creditCode);
  boxes.amount.setText(line.amount);
  boxes.description.setText(line.description);
}

}  // namespace ledgerdesk
