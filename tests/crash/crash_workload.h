#pragma once

// The work that the crash driver repeats until it is killed, and what that
// work leaves in the data files: the driver does it, the crash test checks
// the files against it. Everything is derived from the entry number, so a
// driver started again on the same folder carries on where the files stand.

#include <optional>
#include <string>

#include "app/app.h"
#include "books/book.h"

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

// Opens the book as a user does at start-up: the start screen's button for
// the book (which loads the account tables and the entry number), then the
// menu's journal button (which loads the journal).
void OpenBook(App& app, Book book);

// The number that the journal screen's next "OK" registers under (the
// book's EntryNumbers::shown, which the screen shows).
std::string NextNumberShown(App& app, Book book);

// Registers EntryFor(number) through the book's journal engine, as the
// journal screen's "OK" does with that line typed (the taxed book's classes
// as the account tables give them). Answers what a screen would have told
// in a message box instead of storing the entry silently (a refusal, a
// taken number, a store the disk did not confirm), or nothing.
std::optional<std::string> RegisterEntry(App& app, Book book, int number);

// Registers content `variant` (0 or 1) in the two account screens and
// presses each one's save button: an opening balance and a user-named
// profit-and-loss line, accounts that no driver entry posts to.
void StoreTables(App& app, Book book, int variant);

}  // namespace ledgerdesk::crash
