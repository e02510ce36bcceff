#pragma once

// What a killed crash driver may leave in a data folder, checked file by
// file. Each check answers "" when all is well, else what is wrong.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "books/book.h"

namespace ledgerdesk::crash {

// A book's journal and number file as they stand.
struct BookState {
  int next = 1;              // the number file's entry number; 1 while there is none
  std::vector<bool> filled;  // filled[r]: row r holds an entry (index 0 unused)

  int Filled() const;
  // Empty rows below the next number: entry numbers handed out whose line
  // never reached the journal.
  int Gaps() const;
};

// Reads the book's journal and number file from the data folder into
// `state`. The journal must be missing or whole: every row on its own CR LF
// line, each either empty or exactly the driver's line for its number; the
// number file missing or one line of digits; and the number past every
// stored entry, so the next registration overwrites none.
std::string ReadBook(const std::filesystem::path& folder, Book book, BookState& state);

// Each of the book's account table files is missing or byte for byte one of
// the two contents the driver stores.
std::string CheckTables(const std::filesystem::path& folder, Book book,
                        const std::array<std::string, 2>& openingBalances,
                        const std::array<std::string, 2>& plAccounts);

// From one kill to the next nothing stored is lost and the number never goes
// back; a run can leave at most one number handed out without its line, and
// only the last one it handed out. A book whose driver did not run is
// unchanged.
std::string CheckProgress(const BookState& before, const BookState& after, bool ran);

// Files in the data folder other than the books' own and the folder's lock
// file: only a write that was cut short may leave one, hidden beside the
// file it was to replace.
// Answers their names in `unfinishedWrites`.
std::string CheckStrayFiles(const std::filesystem::path& folder,
                            std::vector<std::string>& unfinishedWrites);

// The unfinished writes found before a driver's start that got through are
// gone after its run: start-up removes them. The run's own cut-short write
// may be left, under a name of its own.
std::string CheckStartRemovedUnfinished(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after);

// The data file that an unfinished write was to replace
// (".data03c.txt.ledgerdesk-save.Ab12Cd" -> "data03c.txt").
std::string TargetOf(const std::string& unfinishedWrite);

}  // namespace ledgerdesk::crash
