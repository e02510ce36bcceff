// The journal's writes (books/journal_engine.h) as the input bytes order
// them: the first byte picks the book, every later byte one choice of the
// journal model (tests/support/journal_model.h): how the book starts, which
// operation comes next (register, recall, correct, give up and reload, save,
// reopen, a number file put back) with its line, its number and the write
// that fails. The run ends when the bytes do.
//
// Checked after every operation, against the model: each entry once, a
// correction in its own row, no number given to two entries, the number file
// and the entry numbers as the rules move them, the journal file equal to
// the journal's cells; and that only refusals escape the engine.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "books/book.h"
#include "support/fuzz_book.h"
#include "support/journal_model.h"

namespace ledgerdesk::fuzz {
namespace {

// The longest run: a few dozen operations keep each input quick.
constexpr int kMaxSteps = 64;

// The process's own folder for the book's two files (ModelRunFolder),
// removed when the process ends.
struct RunFolder {
  RunFolder()
      : path(testing::ModelRunFolder("ledgerdesk-fuzz-journal-" + std::to_string(::getpid()))) {}
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  std::filesystem::path path;
};

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ledgerdesk;
  if (size < 2) return 0;
  const Book book = (data[0] & 1) == 0 ? Book::Plain : Book::Taxed;
  testing::ByteChoices choices(data + 1, size - 1);
  static const fuzz::RunFolder folder;
  const testing::JournalModelRun run =
      testing::RunJournalModel(book, folder.path, choices, fuzz::kMaxSteps);
  if (!run.Held()) {
    fuzz::Fail("step " + std::to_string(run.steps) + ": " + run.broken + "\noperations:\n" +
               run.operations);
  }
  return 0;
}
