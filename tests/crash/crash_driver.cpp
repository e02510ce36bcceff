// ledgerdesk_crash_driver <drive folder> plain|taxed <last entry>|hold
//
// Starts on the data folder <drive folder>/hinoki as the program does (its
// lock taken, the leftovers of cut-short saves removed), opens the book as
// a user does and says "ready <the entry number its journal screen offers>"
// on its standard output. Then registers the workload's entries one by one
// through the book's journal engine, storing the account tables every few
// entries, until the entry number passes <last entry> (exit 0) or it is
// killed; with "hold" it writes nothing and waits to be killed, keeping the
// folder's lock. Any message box, or anything the journal engine answers
// that a screen would tell in one, is a failure: the text goes to standard
// error and the driver stops with exit status 2; an entry number that does
// not advance as it should, status 3; bad arguments, 64.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/app.h"
#include "crash/crash_workload.h"
#include "shell/data_folder_start.h"
#include "support/recording_desktop.h"

namespace {

using ledgerdesk::Book;
using ledgerdesk::testing::RecordingDesktop;

bool Quiet(const RecordingDesktop& desktop, const char* step) {
  if (desktop.Messages().empty()) return true;
  std::fprintf(stderr, "crash driver: a message box during %s:\n", step);
  for (const RecordingDesktop::Message& message : desktop.Messages())
    std::fprintf(stderr, "  %s: %s\n", message.title.c_str(), message.text.c_str());
  return false;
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
  const std::string bookName = argc == 4 ? argv[2] : "";
  const bool hold = argc == 4 && std::string(argv[3]) == "hold";
  const std::optional<int> last = argc == 4 && !hold ? NumberOf(argv[3]) : std::nullopt;
  if ((bookName != "plain" && bookName != "taxed") || (!last && !hold)) {
    std::fprintf(stderr, "usage: %s <drive folder> plain|taxed <last entry>|hold\n", argv[0]);
    return 64;
  }
  const Book book = bookName == "plain" ? Book::Plain : Book::Taxed;

  // Nobody at the desktop: dialogs are cancelled, message boxes kept so the
  // driver can fail on them.
  RecordingDesktop desktop(argv[1]);
  ledgerdesk::App app(desktop);
  const std::optional<ledgerdesk::FolderLock> folderLock = ledgerdesk::StartOnDataFolder(app);
  if (folderLock) ledgerdesk::crash::OpenBook(app, book);
  if (!Quiet(desktop, "start-up") || !folderLock) return 2;
  std::printf("ready %s\n", ledgerdesk::crash::NextNumberShown(app, book).c_str());
  std::fflush(stdout);
  while (hold) ::pause();

  for (;;) {
    const std::string shown = ledgerdesk::crash::NextNumberShown(app, book);
    const std::optional<int> number = NumberOf(shown);
    if (!number) {
      std::fprintf(stderr, "crash driver: the screen shows entry number \"%s\"\n", shown.c_str());
      return 3;
    }
    if (*number > *last) return 0;
    if (const std::optional<std::string> told = ledgerdesk::crash::RegisterEntry(app, book, *number)) {
      std::fprintf(stderr, "crash driver: entry %d: %s\n", *number, told->c_str());
      return 2;
    }
    if (!Quiet(desktop, "a registration")) return 2;
    if (ledgerdesk::crash::NextNumberShown(app, book) != std::to_string(*number + 1)) {
      std::fprintf(stderr, "crash driver: entry %d did not advance the number\n", *number);
      return 3;
    }
    if (*number % ledgerdesk::crash::kTablesEvery == 0) {
      ledgerdesk::crash::StoreTables(app, book, ledgerdesk::crash::TableVariantAfter(*number));
      if (!Quiet(desktop, "storing the account tables")) return 2;
    }
  }
}
