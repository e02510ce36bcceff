// Random runs of the journal's writes (books/journal_engine.h) in both books,
// each step checked against a small model of what the book must hold
// (support/journal_model.h): each entry once, a correction in its own row,
// no number given to two entries, the number file and the entry numbers as
// the rules move them, the journal file equal to the cells after every
// confirmed save. Seeded: a failure names its seed and its operations, and
// RunJournalModel with that seed runs them again.

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "books/book.h"
#include "support/both_books.h"
#include "support/journal_model.h"

namespace ledgerdesk {
namespace {
namespace journal_model_test {

constexpr int kRuns = 128;  // each book
constexpr int kSteps = 30;

// A folder of its own in memory where the machine has one: the runs store
// thousands of journals, and flushing each to a disk would take the time.
std::filesystem::path ModelFolder(Book book) {
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  return base / ("ledgerdesk-journal-model-" + std::to_string(::getpid()) + "-" +
                 std::string(testing::BookNameOf(book)));
}

class JournalModel : public ::testing::TestWithParam<Book> {
 protected:
  void TearDown() override { std::filesystem::remove_all(ModelFolder(GetParam())); }
};

TEST_P(JournalModel, EveryRunKeepsTheBookAsTheModelSays) {
  const Book book = GetParam();
  for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
    testing::SeededChoices choices(seed);
    const testing::JournalModelRun run =
        testing::RunJournalModel(book, ModelFolder(book), choices, kSteps);
    ASSERT_TRUE(run.Held()) << "seed " << seed << ", step " << run.steps << ": " << run.broken
                            << "\noperations:\n"
                            << run.operations;
  }
}

INSTANTIATE_TEST_SUITE_P(Books, JournalModel, testing::kBothBooks, testing::BookName);

}  // namespace journal_model_test
}  // namespace
}  // namespace ledgerdesk
