/*
 * Loads a book's journal and profit-and-loss list into its state, with `loads` recording which
 * files came in whole. It refuses a journal save unless the journal's last load succeeded, so
 * cells that may not hold the stored entries are never written over them.
 */
#include "books/book_state.h"

#include "books/book_parts.h"
#include "books/grid_file.h"
#include "books/journal_entries.h"
#include "common/number_text.h"
#include "common/errors.h"
#include "platform/answering.h"
#include "platform/text_file.h"

namespace ledgerdesk {

BookState::BookState(Book which, int journalRows) : BookData(which, journalRows) {}

Answer<> BookState::LoadJournal(const std::filesystem::path& file) {
  return Answering([&] {
    // Cleared before the read, so a load that throws leaves the journal unsavable; it is set only
    // after Load returns.
    journalLoaded_ = false;
    loads.Load(journal, file);
    journalLoaded_ = true;
    EntryNumbers entryNumbers = numbers.Get();
    // Only a next number one past the last entry, over a journal whose last entry's row is empty,
    // is replaced.
    if (entryNumbers.next && TryToInt32(*entryNumbers.next) == kLastVoucherNo + 1 &&
        !HoldsEntry(journal, kLastVoucherNo)) {
      const std::string free = std::to_string(NumberAfterLastEntry(journal));
      // The shown number follows only when it showed the next one, so a recalled entry's number
      // stays on screen.
      if (entryNumbers.shown == *entryNumbers.next) entryNumbers.shown = free;
      entryNumbers.next = free;
      numbers.Set(entryNumbers);
    }
    // Counted only after a load that did not throw, so screens restart at the first entry only
    // then.
    journalLoads.Set(journalLoads.Get() + 1);
  });
}

void BookState::LoadPLAccounts(const std::filesystem::path& file) {
  PastePLAccounts(file, ReadText(file));
}

void BookState::PastePLAccounts(const std::filesystem::path& file, std::string_view text) {
  loads.Paste(tables.plAccounts, file, text);
  // The as-stored copy takes the same text, so cells a short file does not reach keep their stored
  // values there. Its load result is dropped; only the list's load is tracked by path.
  PasteGridFileText(tables.plAccountsAsStored, text);
}

void BookState::RefuseSavingJournal(const std::filesystem::path& file) const {
  if (journalLoaded_) {
    // Whether the journal came in whole is then up to `loads`, which throws if its last paste from
    // this path lost something.
    loads.RefuseSavingOver(file, GridFileLoads::ReadAgainBy::OpeningTheBook);
    return;
  }
  throw FileError("仕訳帳のファイル「" + file.string() +
                  "」を読み込めていないため、保存しませんでした。\n"
                  "今保存すると、登録済みの仕訳が消えてしまいます。"
                  "メニューから仕訳帳を開き直してください。");
}

}  // namespace ledgerdesk
