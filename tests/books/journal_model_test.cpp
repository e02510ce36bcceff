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
#include <tuple>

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
// The runs of a book come in batches, each a test of its own, so that the
// test program's shards share them out and run them side by side.
constexpr int kBatches = 8;
constexpr int kRunsPerBatch = kRuns / kBatches;

// A folder of its own for each batch of each test program.
std::filesystem::path ModelFolder(Book book, int batch) {
  return testing::ModelRunFolder("ledgerdesk-journal-model-" + std::to_string(::getpid()) + "-" +
                                 std::string(testing::BookNameOf(book)) + "-" +
                                 std::to_string(batch));
}

class JournalModel : public ::testing::TestWithParam<std::tuple<Book, int>> {
 protected:
  Book book() const { return std::get<0>(GetParam()); }
  int batch() const { return std::get<1>(GetParam()); }
  void TearDown() override { std::filesystem::remove_all(ModelFolder(book(), batch())); }
};

TEST_P(JournalModel, EveryRunKeepsTheBookAsTheModelSays) {
  const auto first = static_cast<std::uint64_t>(batch() * kRunsPerBatch + 1);
  for (std::uint64_t seed = first; seed < first + kRunsPerBatch; ++seed) {
    testing::SeededChoices choices(seed);
    const testing::JournalModelRun run =
        testing::RunJournalModel(book(), ModelFolder(book(), batch()), choices, kSteps);
    ASSERT_TRUE(run.Held()) << "seed " << seed << ", step " << run.steps << ": " << run.broken
                            << "\noperations:\n"
                            << run.operations;
  }
}

INSTANTIATE_TEST_SUITE_P(Books, JournalModel,
                         ::testing::Combine(testing::kBothBooks, ::testing::Range(0, kBatches)),
                         [](const auto& test) {
                           const int first = std::get<1>(test.param) * kRunsPerBatch + 1;
                           return std::string(testing::BookNameOf(std::get<0>(test.param))) +
                                  "Seeds" + std::to_string(first) + "To" +
                                  std::to_string(first + kRunsPerBatch - 1);
                         });

}  // namespace journal_model_test
}  // namespace
}  // namespace ledgerdesk
