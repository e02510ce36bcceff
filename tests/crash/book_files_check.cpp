/*
 * Reads and checks a book's data files in a folder left behind by a crash run. ReadBook fills a
 * BookState from the journal and the voucher number file and checks the two against each other.
 * CheckProgress compares the states read before and after a run, and CheckTables matches the two
 * table files against their two given contents. CheckStrayFiles and CheckStartRemovedUnfinished
 * follow the temporary files of interrupted writes. Each check returns an empty string when it
 * holds, and otherwise a sentence naming the problem.
 */
#include "crash/book_files_check.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>

#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "crash/crash_workload.h"
#include "platform/code_page.h"
#include "platform/folder_lock.h"
#include "platform/temporary_file_name.h"
#include "support/file_bytes.h"

namespace ledgerdesk::crash {
namespace {

std::string FileName(std::string_view programPath) {
  // Keeps the part after the last backslash. With no backslash, rfind gives npos and npos + 1 is
  // 0, so the whole text is kept.
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

std::string Bytes(const std::filesystem::path& path) { return testing::FileBytes(path); }

std::string Shown(std::string_view text) {
  // Quotes at most 120 characters and marks a cut with "...".
  constexpr std::size_t kMost = 120;
  return "\"" + std::string(text.substr(0, kMost)) + (text.size() > kMost ? "...\"" : "\"");
}

// The journal must hold exactly kLastVoucherNo CRLF-ended lines and nothing after them. filled is
// indexed by entry number, so index 0 stays false, and a missing file reads as an empty book.
std::string ReadJournal(const std::filesystem::path& path, Book book, BookState& state) {
  state.filled.assign(kJournalRows, false);
  if (!Exists(path)) return "";
  // The file is stored in code page 932 and is turned into UTF-8 before the lines are compared.
  const std::string text = Cp932ToUtf8(Bytes(path));
  // An empty row is only the tab separators, one between each pair of the journal's columns.
  const std::string emptyRow(static_cast<std::size_t>(PartsOf(book).journal.Cols() - 1), '\t');
  std::size_t start = 0;
  for (int row = 1; row <= kLastVoucherNo; ++row) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      return path.filename().string() + " ends after " + std::to_string(row - 1) +
             " whole lines of " + std::to_string(kLastVoucherNo) + ", with " +
             Shown(std::string_view(text).substr(start));
    }
    const std::string_view line = std::string_view(text).substr(start, end - start);
    if (line != emptyRow) {
      // A row that is not empty must be exactly the line stored for that entry number.
      if (line != StoredLineFor(book, row)) {
        return path.filename().string() + " line " + std::to_string(row) + " is " + Shown(line) +
               ", not " + Shown(StoredLineFor(book, row));
      }
      state.filled[static_cast<std::size_t>(row)] = true;
    }
    // Steps past the CRLF to the next line.
    start = end + 2;
  }
  // Text after the last expected line, even without a CRLF, is an error.
  if (start != text.size()) {
    return path.filename().string() +
           " goes on after its last row: " + Shown(std::string_view(text).substr(start));
  }
  return "";
}

// The file must be one number from 1 to 9999, with no leading zero, blank or sign, followed by
// CRLF. A missing file means the next number is 1.
std::string ReadNumber(const std::filesystem::path& path, BookState& state) {
  state.next = 1;
  if (!Exists(path)) return "";
  const std::string bytes = Bytes(path);
  static const std::regex kNumberLine("[1-9][0-9]{0,3}\r\n");
  if (!std::regex_match(bytes, kNumberLine)) {
    return path.filename().string() + " holds " + Shown(bytes) + ", not one number";
  }
  // std::stoi stops at the CR.
  state.next = std::stoi(bytes);
  return "";
}

}  // namespace

int BookState::Filled() const {
  return static_cast<int>(std::count(filled.begin(), filled.end(), true));
}

// Counts the empty rows below the next number, that is, numbers handed out without a stored entry.
int BookState::Gaps() const {
  int gaps = 0;
  for (int row = 1; row < next && row < kJournalRows; ++row) {
    if (!filled[static_cast<std::size_t>(row)]) ++gaps;
  }
  return gaps;
}

std::string ReadBook(const std::filesystem::path& folder, Book book, BookState& state) {
  const BookFiles& files = PartsOf(book).files;
  // The journal is read first because the check below relies on filled.
  if (std::string problem = ReadJournal(folder / FileName(files.journal), book, state);
      !problem.empty()) {
    return problem;
  }
  if (std::string problem = ReadNumber(folder / FileName(files.voucherNo), state);
      !problem.empty()) {
    return problem;
  }
  // No row at or after the next number may already be stored.
  for (int row = state.next; row < kJournalRows; ++row) {
    if (state.filled[static_cast<std::size_t>(row)]) {
      return FileName(files.voucherNo) + " says " + std::to_string(state.next) + ", but entry " +
             std::to_string(row) + " is stored already";
    }
  }
  return "";
}

std::string CheckTables(const std::filesystem::path& folder, Book book,
                        const std::array<std::string, 2>& openingBalances,
                        const std::array<std::string, 2>& plAccounts) {
  const BookFiles& files = PartsOf(book).files;
  for (const auto& [name, contents] : {std::pair{FileName(files.openingBalances), &openingBalances},
                                       std::pair{FileName(files.plAccounts), &plAccounts}}) {
    const std::filesystem::path path = folder / name;
    if (!Exists(path)) continue;
    const std::string bytes = Bytes(path);
    // The file must equal one of the two given contents byte for byte; a missing table file
    // passes.
    if (bytes != (*contents)[0] && bytes != (*contents)[1]) {
      return name + " is neither of the stored contents (" + std::to_string(bytes.size()) +
             " bytes, they have " + std::to_string((*contents)[0].size()) + " and " +
             std::to_string((*contents)[1].size()) + ")";
    }
  }
  return "";
}

// A stored entry must never disappear, and the next number must never go back. When the driver did
// not run, nothing may change. When it ran, every number from before.next up to after.next - 2
// must be filled. For example, before.next 5 and after.next 8 need rows 5 and 6 filled, while 7
// may still be empty.
std::string CheckProgress(const BookState& before, const BookState& after, bool ran) {
  for (int row = 1; row < kJournalRows; ++row) {
    if (before.filled[static_cast<std::size_t>(row)] &&
        !after.filled[static_cast<std::size_t>(row)]) {
      return "entry " + std::to_string(row) + " was stored and is gone";
    }
  }
  if (after.next < before.next) {
    return "the next number went back from " + std::to_string(before.next) + " to " +
           std::to_string(after.next);
  }
  if (!ran) {
    return after.next == before.next && after.filled == before.filled
               ? ""
               : "the book changed though its driver did not run";
  }
  for (int row = before.next; row < after.next - 1; ++row) {
    if (!after.filled[static_cast<std::size_t>(row)]) {
      return "entry " + std::to_string(row) + " was handed out and skipped, though " +
             std::to_string(row + 1) + " came after it";
    }
  }
  return "";
}

// Every name in the folder must be one of the four files of either book, the folder lock file, or
// a temporary file of one of those. unfinishedWrites is cleared first, then collects those
// temporary files.
std::string CheckStrayFiles(const std::filesystem::path& folder,
                            std::vector<std::string>& unfinishedWrites) {
  std::vector<std::string> own;
  for (Book book : {Book::Plain, Book::Taxed}) {
    const BookFiles& files = PartsOf(book).files;
    for (std::string_view file :
         {files.journal, files.voucherNo, files.openingBalances, files.plAccounts}) {
      own.push_back(FileName(file));
    }
  }
  unfinishedWrites.clear();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(own.begin(), own.end(), name) != own.end()) continue;
    if (name == FolderLock::kFileName) continue;
    const bool beside = std::any_of(own.begin(), own.end(), [&name](const std::string& file) {
      return IsTemporaryFileOf(name, file);
    });
    if (!beside) return "a stray file in the data folder: " + name;
    unfinishedWrites.push_back(name);
  }
  return "";
}

std::string CheckStartRemovedUnfinished(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
  // Each unfinished write seen before a start must be gone after it.
  for (const std::string& name : before) {
    if (std::find(after.begin(), after.end(), name) != after.end()) {
      return name + " was left after the next start";
    }
  }
  return "";
}

std::string TargetOf(const std::string& unfinishedWrite) {
  // "." + the file's name, then what the template adds after it.
  return unfinishedWrite.substr(1, unfinishedWrite.size() - TemporaryFileTemplate("").size());
}

}  // namespace ledgerdesk::crash
