/*
 * Stores one of a book's two account tables to its grid file and reads it back, as operations on a
 * book's state. A store first checks two things through RefusalOfStoringTable: that the file's
 * last load lost nothing, and that every cell fits code page 932. Only then does the draft's
 * GridFileLoads write the cells. StoreAccountTable does this inside a BookEdit, so the book takes
 * the draft only on a done answer. The profit-and-loss list also keeps an as-stored copy, which
 * each store refreshes and PutBackPLAccountsAsStored restores.
 */
#include "books/account_table_files.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_edit.h"
#include "books/grid_file.h"
#include "common/errors.h"
#include "books/unstorable_text.h"
#include "platform/answering.h"
#include "platform/code_page.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Joins every cell, header row included, with a tab after each, so that one CharactersNotInCp932
// scan covers the whole table. std::erase removes every replacement character it finds, so a table
// whose only misfits are replacements is done.
Answer<> RefusalOfUnstorableCells(const CellTable& cells) {
  std::string text;
  for (int row = 0; row < cells.Rows(); ++row) {
    for (int col = 0; col < cells.Cols(); ++col) (text += cells.TextMatrix(row, col)) += '\t';
  }
  std::vector<std::string> characters = CharactersNotInCp932(text);
  std::erase(characters, std::string(kReplacementCharacter));
  if (characters.empty()) return Answer<>::Done();
  return Answer<>::Refused(UnstorableCharactersMessage(characters));
}

}  // namespace

CellTable& CellsOf(BookData& book, AccountTableFile table) {
  return table == AccountTableFile::OpeningBalances ? book.tables.openingBalances
                                                    : book.tables.plAccounts;
}

const CellTable& CellsOf(const BookData& book, AccountTableFile table) {
  return table == AccountTableFile::OpeningBalances ? book.tables.openingBalances
                                                    : book.tables.plAccounts;
}

Answer<> RefusalOfStoringTable(const BookData& book, AccountTableFile table,
                               const std::filesystem::path& file) {
  try {
    // RefuseSavingOver reports by throwing FileError. Turning that into a refusal here means the
    // cell check runs only after the file check passes.
    book.loads.RefuseSavingOver(file, GridFileLoads::ReadAgainBy::ItsOpenButton);
  } catch (const FileError& refusal) {
    return Answer<>::Refused(refusal.what());
  }
  return RefusalOfUnstorableCells(CellsOf(book, table));
}

Answer<> StoreAccountTable(BookState& state, AccountTableFile table,
                           const std::filesystem::path& file) {
  // Done and done-but-told both put the draft in place. A refusal, or an exception out of the
  // store, leaves the draft unplaced, and the book's data as it was.
  return Answering([&] {
    BookEdit edit(state);
    Answer<> answer = StoreAccountTableOf(edit.Draft(), table, file);
    if (answer.IsDone()) edit.PutInPlace();
    return answer;
  });
}

Answer<> StoreAccountTableOf(BookData& draft, AccountTableFile table,
                             const std::filesystem::path& file) {
  const CellTable& cells = CellsOf(draft, table);
  // Both checks come before Save, so nothing is written when either refuses.
  if (Answer<> refusal = RefusalOfStoringTable(draft, table, file); !refusal.IsDone()) {
    return refusal;
  }
  // A table in place but not confirmed on the disk is the file now: the
  // store is done, and told.
  std::string unconfirmed;
  try {
    // Only UnconfirmedWriteError is caught here; any other error from Save leaves this function
    // before the as-stored copy below is touched.
    draft.loads.Save(cells, file, GridFileLoads::ReadAgainBy::ItsOpenButton);
  } catch (const UnconfirmedWriteError& error) {
    unconfirmed = error.what();
  }
  // The as-stored copy is refreshed even after an unconfirmed write, since such a table counts as
  // stored.
  if (table == AccountTableFile::PLAccounts) {
    PasteGridFileText(draft.tables.plAccountsAsStored, GridFileText(cells));
  }
  return unconfirmed.empty() ? Answer<>::Done() : Answer<>::DoneButTold({}, unconfirmed);
}

Answer<> ReloadAccountTable(BookState& state, AccountTableFile table,
                            const std::filesystem::path& file, MissingTableFile missing) {
  return Answering([&] {
    // With KeepTable a missing file goes on to the load as is; with Report it fails with the
    // ENOENT text before anything is loaded.
    if (missing == MissingTableFile::Report && !FileExists(file)) {
      throw CannotRead(file, SystemErrorText(ENOENT));
    }
    // The profit-and-loss list goes through LoadPLAccounts rather than loads.Load, while the
    // opening balances load straight into their cells.
    if (table == AccountTableFile::PLAccounts) {
      state.LoadPLAccounts(file);
    } else {
      state.loads.Load(CellsOf(state, table), file);
    }
  });
}

void PutBackPLAccountsAsStored(BookState& state) {
  // Copies through the same GridFileText form that a file holds, replacing the live list's cells
  // with the stored copy's.
  PasteGridFileText(state.tables.plAccounts, GridFileText(state.tables.plAccountsAsStored));
}

}  // namespace ledgerdesk
