// ledgerdesk_crash_driver <drive folder> plain|taxed <last entry>|hold
//
// Starts on the data folder <drive folder>/hinoki as the program does (its
// lock taken, the leftovers of cut-short saves removed), opens the book as
// a user does and says "ready <the entry number its journal screen offers>"
// on its standard output. Then registers the workload's entries one by one
// through the book's journal engine, storing the account tables every few
// entries, until the entry number passes <last entry> (exit 0) or it is
// killed; with "hold" it writes nothing and waits to be killed, keeping the
// folder's lock. It works on the books alone, without a screen: anything
// the program would tell in a message box (at its start, or an answer of the
// journal engine or of the account tables' operations) is a failure: the
// text goes to standard error and the driver stops with exit status 2; an
// entry number that does not advance as it should, status 3; bad
// arguments, 64.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "books/data_folder_start.h"
#include "common/errors.h"
#include "common/product_title.h"
#include "crash/crash_workload.h"
#include "platform/allocator_setup.h"

namespace {

using ledgerdesk::Book;

// What the program would show in message boxes during `step`, if anything,
// as a failure.
bool Quiet(const std::vector<std::string>& messages, const char* step) {
  if (messages.empty()) return true;
  std::fprintf(stderr, "crash driver: a message box during %s:\n", step);
  for (const std::string& message : messages) {
    std::fprintf(stderr, "  %.*s: %s\n", static_cast<int>(ledgerdesk::kProductTitle.size()),
                 ledgerdesk::kProductTitle.data(), message.c_str());
  }
  return false;
}

// Opens the book as the program does after its start; what the start screen
// or the menu would report of a file it cannot read goes to `messages`.
std::unique_ptr<ledgerdesk::crash::OpenedBook> Open(const char* driveRoot, Book book,
                                                    std::vector<std::string>& messages) {
  try {
    return std::make_unique<ledgerdesk::crash::OpenedBook>(driveRoot, book);
  } catch (const ledgerdesk::ProgrammingError&) {
    throw;
  } catch (const std::exception& error) {
    messages.emplace_back(error.what());
    return nullptr;
  }
}

std::optional<int> NumberOf(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
      text.size() > 4) {
    return std::nullopt;
  }
  return std::stoi(text);
}

}  // namespace

int main(int argc, char** argv) {
  // As the program starts.
  ledgerdesk::SetUpAllocator();
  const std::string bookName = argc == 4 ? argv[2] : "";
  const bool hold = argc == 4 && std::string(argv[3]) == "hold";
  const std::optional<int> last = argc == 4 && !hold ? NumberOf(argv[3]) : std::nullopt;
  if ((bookName != "plain" && bookName != "taxed") || (!last && !hold)) {
    std::fprintf(stderr, "usage: %s <drive folder> plain|taxed <last entry>|hold\n", argv[0]);
    return 64;
  }
  const Book book = bookName == "plain" ? Book::Plain : Book::Taxed;

  ledgerdesk::DataFolderStart start = ledgerdesk::StartOnDataFolderAt(argv[1]);
  std::unique_ptr<ledgerdesk::crash::OpenedBook> opened;
  if (start.lock) opened = Open(argv[1], book, start.messages);
  if (!Quiet(start.messages, "start-up") || !opened) return 2;
  std::printf("ready %s\n", ledgerdesk::crash::NextNumberShown(*opened).c_str());
  std::fflush(stdout);
  while (hold) ::pause();

  for (;;) {
    const std::string shown = ledgerdesk::crash::NextNumberShown(*opened);
    const std::optional<int> number = NumberOf(shown);
    if (!number) {
      std::fprintf(stderr, "crash driver: the screen shows entry number \"%s\"\n", shown.c_str());
      return 3;
    }
    if (*number > *last) return 0;
    if (const std::optional<std::string> told = ledgerdesk::crash::RegisterEntry(*opened, *number)) {
      std::fprintf(stderr, "crash driver: entry %d: %s\n", *number, told->c_str());
      return 2;
    }
    if (ledgerdesk::crash::NextNumberShown(*opened) != std::to_string(*number + 1)) {
      std::fprintf(stderr, "crash driver: entry %d did not advance the number\n", *number);
      return 3;
    }
    if (*number % ledgerdesk::crash::kTablesEvery == 0) {
      if (const std::optional<std::string> told = ledgerdesk::crash::StoreTables(
              *opened, ledgerdesk::crash::TableVariantAfter(*number))) {
        Quiet({*told}, "storing the account tables");
        return 2;
      }
    }
  }
}
