#include "books/account_table_files.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_edit.h"
#include "books/grid_file.h"
#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

BookAnswer RefusalOfUnstorableCells(const CellTable& cells) {
  std::string text;
  for (int row = 0; row < cells.Rows(); ++row) {
    for (int col = 0; col < cells.Cols(); ++col) (text += cells.TextMatrix(row, col)) += '\t';
  }
  std::vector<std::string> characters = CharactersNotInCp932(text);
  std::erase(characters, std::string(kReplacementCharacter));
  if (characters.empty()) return BookAnswer::Done();
  return BookAnswer::Refused(UnstorableCharactersMessage(characters));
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

BookAnswer RefusalOfStoringTable(const BookData& book, AccountTableFile table,
                                 const std::filesystem::path& file) {
  try {
    book.loads.RefuseSavingOver(file, GridFileLoads::ReadAgainBy::ItsOpenButton);
  } catch (const FileError& refusal) {
    return BookAnswer::Refused(refusal.what());
  }
  return RefusalOfUnstorableCells(CellsOf(book, table));
}

BookAnswer StoreAccountTable(BookState& state, AccountTableFile table,
                             const std::filesystem::path& file) {
  BookEdit edit(state);
  const BookAnswer answer = StoreAccountTableOf(edit.Draft(), table, file);
  if (answer.done) edit.PutInPlace();
  return answer;
}

BookAnswer StoreAccountTableOf(BookData& draft, AccountTableFile table,
                               const std::filesystem::path& file) {
  const CellTable& cells = CellsOf(draft, table);
  if (BookAnswer refusal = RefusalOfStoringTable(draft, table, file); !refusal.done) return refusal;
  BookAnswer answer;
  try {
    draft.loads.Save(cells, file, GridFileLoads::ReadAgainBy::ItsOpenButton);
  } catch (const UnconfirmedWriteError& unconfirmed) {
    // The new content is the file now: the store is done.
    answer = BookAnswer::DoneButTold(unconfirmed.what());
  } catch (const FileError& failure) {
    return BookAnswer::Refused(failure.what());
  }
  if (table == AccountTableFile::PLAccounts) {
    PasteGridFileText(draft.tables.plAccountsAsStored, GridFileText(cells));
  }
  return answer;
}

BookAnswer ReloadAccountTable(BookState& state, AccountTableFile table,
                              const std::filesystem::path& file, MissingTableFile missing) {
  try {
    if (missing == MissingTableFile::Report && !FileExists(file)) {
      throw CannotRead(file, SystemErrorText(ENOENT));
    }
    if (table == AccountTableFile::PLAccounts) {
      state.LoadPLAccounts(file);
    } else {
      state.loads.Load(CellsOf(state, table), file);
    }
  } catch (const FileError& failure) {
    return BookAnswer::Refused(failure.what());
  }
  return BookAnswer::Done();
}

void PutBackPLAccountsAsStored(BookState& state) {
  PasteGridFileText(state.tables.plAccounts, GridFileText(state.tables.plAccountsAsStored));
}

}  // namespace ledgerdesk
