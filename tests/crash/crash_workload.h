#pragma once

// The work that the crash driver repeats until it is killed, and what that
// work leaves in the data files: the driver does it, the crash test checks
// the files against it. Everything is derived from the entry number, so a
// driver started again on the same folder carries on where the files stand.

#include <filesystem>
#include <optional>
#include <string>

#include "books/book.h"
#include "books/book_file_paths.h"
#include "books/book_state.h"

namespace ledgerdesk::crash {

// The line typed for entry `number`.
struct TypedEntry {
  std::string date, debitCode, creditCode, amount, description;
};
TypedEntry EntryFor(int number);

// The journal file's line (UTF-8, without its line end) for entry `number`
// once it is registered in the book.
std::string StoredLineFor(Book book, int number);

// The account tables are stored after every entry whose number is a multiple
// of this, with one of two contents taking turns.
inline constexpr int kTablesEvery = 3;
inline constexpr int TableVariantAfter(int number) { return (number / kTablesEvery) % 2; }

// The book the driver works on: its files on the drive and its state, as
// the program holds it.
struct OpenedBook {
  // Opens the book as a user does at start-up: its state from its files, as
  // the start screen's button for the book does (OpenBookState: the account
  // tables, the name, the entry number), then its journal, as the menu's
  // journal button does (BookState::LoadJournal). Throws FileError in their
  // words where either is not done.
  OpenedBook(const std::filesystem::path& driveRoot, Book book);

  const BookFilePaths files;
  ledgerdesk::BookState state;
};

// The number that the journal screen's next "OK" registers under (the
// book's EntryNumbers::shown, which the screen shows).
std::string NextNumberShown(const OpenedBook& opened);

// Registers EntryFor(number) through the book's journal engine, as the
// journal screen's "OK" does with that line typed (the taxed book's classes
// as the account tables give them). Answers what a screen would have told
// in a message box instead of storing the entry silently (a refusal, a
// taken number, a store the disk did not confirm), or nothing.
std::optional<std::string> RegisterEntry(OpenedBook& opened, int number);

// What content `variant` (0 or 1) registers in the account tables: an
// opening balance and a user-named profit-and-loss line with, where the book
// keeps tax, its class; accounts that no driver entry posts to.
struct TableContent {
  const char* balanceCode;
  const char* balance;
  const char* plCode;
  const char* plName;
  const char* plClass;
};
TableContent TableContentOf(int variant);

// Registers content `variant` in the two account tables and stores
// each, through the operations the account screens' buttons call: the
// opening balance, then the balance sheet's "保　存" (its totals, warning and
// file); the profit-and-loss line, then the list's "保 存". Answers what a screen would have told in a message box (a
// refusal, a store the disk did not confirm), or nothing.
std::optional<std::string> StoreTables(OpenedBook& opened, int variant);

}  // namespace ledgerdesk::crash
