#pragma once

// A book of a golden folder taken through the screens as the user takes it:
// opened from the edition screen, every statement pressed from the book's
// menus, and every file stored again through its screen's own button.

#include <string>
#include <vector>

#include "app/app.h"
#include "books/book.h"
#include "support/recording_desktop.h"

namespace ledgerdesk::golden {

// How much of the year a run presses: every statement, or (for a full book,
// kept quick under the sanitizers) the annual statements, June and the first
// quarter.
enum class Coverage { EveryStatement, Sample };

// One statement as its screen shows it after a press: every cell of its grid,
// row by row, header row included.
struct ShownStatement {
  std::string name;  // the expected file's name without ".txt": "annual_pl"
  std::vector<std::vector<std::string>> rows;
};

// What a run showed: its statements in the order pressed, and each message
// box as "<statement>\t<text>".
struct BookRun {
  std::vector<ShownStatement> statements;
  std::vector<std::string> messages;
};

// Opens the book from the edition screen of a fresh App and presses every
// statement of the coverage; the ledger of the bank account (110) too when
// the coverage is every statement.
BookRun ShowStatements(App& app, testing::RecordingDesktop& desktop, Book book, Coverage coverage);

// The statement's text as the expected files hold it: one line per row, cells
// escaped and joined by TAB, each line ended by LF.
std::string StatementText(const ShownStatement& statement);

// The messages' text: one per line, each ended by LF.
std::string MessagesText(const std::vector<std::string>& messages);

// Opens the book from the edition screen and stores every file of it through
// the screens' own buttons: the name and the account tables from the set-up
// screens, the rate from the taxed menu, the journal (and, in the plain book,
// the entry number) by recalling entry 1 and storing it unchanged. Answers
// the message boxes shown on the way.
std::vector<std::string> StoreEveryFile(App& app, testing::RecordingDesktop& desktop, Book book);

// The data-folder names of the files StoreEveryFile writes for the book: its
// journal (and the plain book's entry number with it) only where the
// journal was read whole.
std::vector<std::string> FilesStoredBy(Book book, bool journalReadWhole);

}  // namespace ledgerdesk::golden
