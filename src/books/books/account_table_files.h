#pragma once

#include <filesystem>

#include "books/book_data.h"
#include "books/book_state.h"
#include "common/answer.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// A book's two account tables as stored in their files: "保　存" and
// "ファイル開" of the account screens, as operations on the book's state.

enum class AccountTableFile { OpeningBalances, PLAccounts };

// The cells of the table in the book's data.
CellTable& CellsOf(BookData& book, AccountTableFile table);
const CellTable& CellsOf(const BookData& book, AccountTableFile table);

// What a store of the table to its file is refused for before anything is
// written, in this order: the file did not load whole (GridFileLoads, to be
// read again by its open button); a cell of the table (its header too)
// holds characters code page 932 cannot hold. U+FFFD stands for bytes of a
// damaged file that were never readable, not for the user's text: the file
// layer writes it as '?', and it is no reason to refuse. Done when neither.
Answer<> RefusalOfStoringTable(const BookData& book, AccountTableFile table,
                                 const std::filesystem::path& file);

// Stores the whole table to its file. Refused, changing nothing: while the
// file did not load whole (GridFileLoads, to be read again by its open
// button), a cell with characters the file cannot hold; failed, changing
// nothing, for a file that cannot be written (the system's description). A
// table in place that the system could not confirm on the disk is stored:
// done, and told. A stored
// profit-and-loss list is also what the list goes back to unstored.
Answer<> StoreAccountTable(BookState& state, AccountTableFile table,
                             const std::filesystem::path& file);

// The same store of the table as a draft of the book's data holds it
// (BookEdit::Draft), for an operation that changes the draft further before
// it stores it; what the store itself changes is left in the draft too, for
// the operation's guard to put in place once it is done.
Answer<> StoreAccountTableOf(BookData& draft, AccountTableFile table,
                               const std::filesystem::path& file);

// What "ファイル開" does when the table's file is missing: keep the table as
// it is, silently (a missing file is a file without lines), or also tell
// the user that there was nothing to load.
enum class MissingTableFile { KeepTable, Report };

// Pastes the table's file over the table (GridFileLoads); the
// profit-and-loss list's also over what it goes back to unstored
// (BookState::LoadPLAccounts). An unreadable file, and a missing one where
// `missing` says so, fails and changes nothing.
Answer<> ReloadAccountTable(BookState& state, AccountTableFile table,
                              const std::filesystem::path& file,
                              MissingTableFile missing = MissingTableFile::KeepTable);

// The profit-and-loss list goes back to what it held at its last load or
// store (BookTables::plAccountsAsStored), as its screen left unstored.
void PutBackPLAccountsAsStored(BookState& state);

}  // namespace ledgerdesk
