#include "books/journal_engine.h"

#include <utility>

#include "books/book_edit.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "books/journal_entries.h"
#include "books/unstorable_text.h"
#include "books/voucher_no_file.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "platform/answering.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

// The taxed book's refusal of a registration while a recalled entry waits
// for "修正ＯＫ": its screen's registration error follows it.
constexpr std::string_view kUseCorrectionOk =
    "登録ＯＫではなく、修正ＯＫを押してください。このウィンドウを閉じたあと、再度エラーメッセージが表示されます。";

// Puts a file back as it was before a write that has to be undone.
void RestoreFile(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
  if (bytes) {
    ReplaceFileBytes(path, *bytes);
  } else {
    RemoveSavedFile(path);
  }
}

// A stored line as a registration's answer, told as the store was.
Answer<Registration> Registered(const Answer<StoredLine>& stored) {
  const Registration done{.outcome = Registration::Outcome::Stored, .stored = *stored};
  if (stored.Words().empty()) return Answer<Registration>::Done(done);
  return Answer<Registration>::DoneButTold(done, stored.Words());
}

}  // namespace

std::string TakenNumberMessage(int row, int free) {
  return "仕訳番号 " + std::to_string(row) +
         " には既に仕訳が登録されているため、登録しませんでした。\n"
         "次の番号を " + std::to_string(free) + " にしました。もう一度登録してください。";
}

JournalEngine::JournalEngine(BookState& state, JournalFiles files)
    : state_(state), files_(std::move(files)), layout_(PartsOf(state.book).journal) {}

AccountChart JournalEngine::Chart() const {
  return AccountChart(state_.book, state_.tables.openingBalances, state_.tables.plAccounts);
}

Answer<> JournalEngine::Load() {
  const CellTable::BulkChange quiet(state_.journal);
  return state_.LoadJournal(files_.journal);
}

void JournalEngine::RefuseUnlessLoadedWhole() const {
  state_.RefuseSavingJournal(files_.journal);
}

Answer<> JournalEngine::Writable() const {
  return Answering([this] { RefuseUnlessLoadedWhole(); });
}

Answer<> JournalEngine::Save() {
  return Answering([this] {
    RefuseUnlessLoadedWhole();
    const CellTable::BulkChange quiet(state_.journal);
    SaveGridFile(state_.journal, files_.journal);
  });
}

Answer<Registration> JournalEngine::Register(const LineAsTyped& typed, const LineClasses& classes) {
  return Answering(
      [&]() -> Answer<Registration> {
        if (Answer<> storable = RefusalOfUnstorableText(typed.description); !storable.IsDone()) {
          return Answer<Registration>::NotDone(storable);
        }
        RefuseUnlessLoadedWhole();
        const EntryNumbers numbers = state_.numbers.Get();
        if (numbers.recalled && !PartsOf(state_.book).correctsThroughRegistration) {
          GiveUp(GivenUp::ByRefusedRegistration);
          return Answer<Registration>::DoneButTold(
              {.outcome = Registration::Outcome::RecallGivenUp}, std::string(kUseCorrectionOk));
        }
        const JournalLine line = ReadJournalLine(typed);
        if (numbers.recalled) {
          // The recalled entry is rewritten in its own row, whatever the
          // number file says: it may lag behind the journal and name the
          // same number.
          if (numbers.shown != NumberText(*numbers.recalled)) {
            throw OutOfRangeError("the number names no recalled entry");
          }
          // The next number is written back as digits, so that the two
          // compare equal again (a number file holding " 5" would
          // otherwise leave "5" and " 5" apart for good).
          const std::string next = NumberText(ToInt32(numbers.next.value_or(std::string())));
          return Registered(StoreLine(*numbers.recalled, line, classes, next));
        }
        // A new entry never replaces a stored one.
        const int row = NewEntryRow(numbers.shown);
        if (HoldsEntry(state_.journal, row)) {
          const int free = NumberAfterLastEntry(state_.journal);
          state_.numbers.Set({NumberText(free), NumberText(free), std::nullopt});
          return Answer<Registration>::DoneButTold(
              {.outcome = Registration::Outcome::MovedOn, .taken = row, .free = free},
              TakenNumberMessage(row, free));
        }
        return Registered(StoreLine(row, line, classes, NumberText(row + 1)));
      },
      PartsOf(state_.book).lineRefused);
}

Answer<StoredLine> JournalEngine::Correct(const LineAsTyped& typed, const LineClasses& classes) {
  return Answering([&]() -> Answer<StoredLine> {
    if (Answer<> storable = RefusalOfUnstorableText(typed.description); !storable.IsDone()) {
      return Answer<StoredLine>::NotDone(storable);
    }
    RefuseUnlessLoadedWhole();
    const std::optional<int> recalled = state_.numbers.Get().recalled;
    if (!recalled) throw OutOfRangeError("no recalled entry to store");
    const JournalLine line = ReadJournalLine(typed);
    return StoreLine(*recalled, line, classes, std::nullopt);
  });
}

Answer<StoredLine> JournalEngine::StoreLine(int row, const JournalLine& line,
                                            const LineClasses& classes,
                                            const std::optional<std::string>& next) {
  BookEdit edit(state_);
  BookData& draft = edit.Draft();
  const std::optional<std::string> unconfirmed =
      StoreRow(draft, row, JournalRowCells(layout_, row, line, Chart(), classes), next);
  const std::optional<std::string> nextNumber = next ? next : draft.numbers.Get().next;
  draft.numbers.Set({nextNumber, nextNumber.value_or(std::string()), std::nullopt});
  EndPendingMark(draft);
  edit.PutInPlace();
  if (!unconfirmed) return Answer<StoredLine>::Done({row});
  return Answer<StoredLine>::DoneButTold({row}, *unconfirmed);
}

Answer<RecalledLine> JournalEngine::Recall(std::string_view numberText) {
  return Answering([&] {
    const int row = EntryRow(numberText);
    if (!HoldsEntry(state_.journal, row)) {
      throw OutOfRangeError("journal row " + std::to_string(row) + " holds no entry");
    }
    auto cell = [this, row](int col) {
      return col < 0 ? std::string() : state_.journal.TextMatrix(row, col);
    };
    RecalledLine line{
        .row = row,
        .date = cell(layout_.entryDate),
        .debitCode = cell(layout_.debitCode),
        .creditCode = cell(layout_.creditCode),
        .amount = cell(layout_.amount),
        .description = cell(layout_.description),
        .debitClass = cell(layout_.debitTaxClass),
        .creditClass = cell(layout_.creditTaxClass),
    };
    state_.numbers.Set({state_.numbers.Get().next, NumberText(row), row});
    state_.correctionMark.Set(CorrectionMark::Pending);
    return line;
  });
}

bool JournalEngine::GiveUpRecall() { return GiveUp(GivenUp::ByLeaving); }

bool JournalEngine::GiveUp(GivenUp how) {
  EntryNumbers numbers = state_.numbers.Get();
  const bool recalled = numbers.recalled.has_value();
  numbers.recalled.reset();
  const bool refused = how == GivenUp::ByRefusedRegistration;
  numbers.shown = refused ? std::string() : numbers.next.value_or(std::string());
  state_.numbers.Set(numbers);
  if (refused) {
    state_.correctionMark.Set(CorrectionMark::Refused);
  } else {
    EndPendingMark(state_);
  }
  return recalled;
}

void JournalEngine::EndPendingMark(BookData& book) {
  if (book.correctionMark.Get() == CorrectionMark::Pending) {
    book.correctionMark.Set(CorrectionMark::None);
  }
}

std::optional<std::string> JournalEngine::StoreRow(
    BookData& draft, int row, const std::vector<std::string>& cells,
    const std::optional<std::string>& nextVoucherNo) {
  if (static_cast<int>(cells.size()) != layout_.Cols()) {
    throw ProgrammingError("a journal row of " + std::to_string(cells.size()) + " cells");
  }
  // The number comes from the number file: a number no row has is bad input.
  if (row < 1 || row > kLastVoucherNo) throw OutOfRangeError("no journal row " + std::to_string(row));
  RefuseUnlessLoadedWhole();
  const std::optional<std::string> numberBefore =
      nextVoucherNo ? ReadFileBytes(files_.voucherNo) : std::nullopt;

  CellTable& journal = draft.journal;
  for (int col = 0; col < layout_.Cols(); ++col) {
    journal.setTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
  }
  // A file in place but not confirmed on the disk counts as stored: putting
  // it back would undo what the disk may already hold, and the entry would
  // be posted twice.
  std::optional<UnconfirmedWriteError> unconfirmed;
  // The journal's bytes are made, and their size checked, before either
  // file is written: a journal too big to be read back is refused with the
  // number file untouched.
  const std::string journalBytes = GridFileBytes(journal);
  RefuseUnreadableSize(files_.journal, journalBytes.size());
  if (nextVoucherNo) {
    try {
      WriteVoucherNo(files_.voucherNo, *nextVoucherNo);
    } catch (const UnconfirmedWriteError& error) {
      unconfirmed = error;
    }
  }
  try {
    ReplaceFileBytes(files_.journal, journalBytes);
  } catch (const UnconfirmedWriteError& error) {
    unconfirmed = error;
  } catch (...) {
    // The number file is put back so that it counts no line the journal
    // does not hold.
    if (nextVoucherNo) {
      try {
        RestoreFile(files_.voucherNo, numberBefore);
      } catch (const std::exception&) {
        // The number stays one ahead: an unused number, nothing lost.
      }
    }
    throw;
  }
  if (!unconfirmed) return std::nullopt;
  return "仕訳番号 " + std::to_string(row) +
         " の仕訳を保存しました。同じ仕訳をもう一度登録する必要はありません。\n" +
         unconfirmed->what();
}

Answer<> JournalEngine::CheckNumberFile() const {
  return Answering([this] {
    if (StoredVoucherNo(files_.voucherNo)) return Answer<>::Done();
    return Answer<>::DoneButTold(
        {}, "次の仕訳番号を保存するファイル「" + files_.voucherNo.string() +
                "」が無いか、空か、仕訳番号として読めません。\n次の番号は「" +
                state_.numbers.Get().shown + "」のままで、次の「OK」で保存し直されます。");
  });
}

int JournalEngine::NewEntryRow(std::string_view numberText) const {
  if (TryToInt32(numberText) == kLastVoucherNo + 1 && !HoldsEntry(state_.journal, kLastVoucherNo)) {
    return NumberAfterLastEntry(state_.journal);
  }
  return EntryRow(numberText);
}

}  // namespace ledgerdesk
