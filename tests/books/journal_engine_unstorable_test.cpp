// The journal engine refuses a description that the journal file cannot hold,
// as the journal screens do, before it looks at anything else: the file once
// held "?" in its place while the engine answered done.

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "books/book_state.h"
#include "books/journal_engine.h"
#include "books/unstorable_text.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/value_printers.h"

namespace ledgerdesk {
namespace {
namespace journal_engine_unstorable_test {

class UnstorableDescription : public ::testing::TestWithParam<Book> {
 protected:
  UnstorableDescription() {
    const BookFiles& files = PartsOf(GetParam()).files;
    journalFile = data.Path(files.journal);
    numberFile = data.Path(files.voucherNo);
  }

  JournalEngine Engine() { return JournalEngine(state, {journalFile, numberFile}); }

  // A book with entry 1 stored and the next number 2.
  void OpenWithOneEntry() {
    ASSERT_TRUE(Engine().Load().IsDone());
    state.numbers.Set({.next = "1", .shown = "1"});
    ASSERT_TRUE(Engine().Register({"101", "100", "700", "1000", "家賃"}).IsDone());
  }

  // What must stay as it was after a refusal.
  struct Kept {
    std::string journal, number;
    EntryNumbers numbers;
    std::string description;
    friend bool operator==(const Kept&, const Kept&) = default;
    friend void PrintTo(const Kept& kept, std::ostream* out) {
      *out << "journal of " << kept.journal.size() << " bytes, number file \"" << kept.number
           << "\", numbers ";
      PrintTo(kept.numbers, out);
      *out << ", entry 1's description \"" << kept.description << '"';
    }
  };
  Kept Now() const {
    return {data.Bytes(journalFile.filename().string()), data.Bytes(numberFile.filename().string()),
            state.numbers.Get(),
            state.journal.TextMatrix(1, PartsOf(GetParam()).journal.description)};
  }

  testing::DataFolder data;
  BookState state{GetParam()};
  std::filesystem::path journalFile, numberFile;
};

INSTANTIATE_TEST_SUITE_P(Books, UnstorableDescription, testing::kBothBooks, testing::BookName);

TEST_P(UnstorableDescription, ARegistrationIsRefusedInTheScreensWordsAndWritesNothing) {
  OpenWithOneEntry();
  const Kept before = Now();
  const Answer<Registration> done = Engine().Register({"102", "100", "700", "2000", "家賃😀"});
  EXPECT_FALSE(done.IsDone());
  EXPECT_EQ(done.Words(), UnstorableCharactersMessage({"😀"}));
  EXPECT_EQ(Now(), before);
}

// A recall stays pending, as behind the screens' own refusal: the taxed book
// does not give it up for a registration it refused.
TEST_P(UnstorableDescription, ACorrectionOfTheRecalledEntryIsRefusedAndTheRecallStaysPending) {
  OpenWithOneEntry();
  ASSERT_TRUE(Engine().Recall("1").IsDone());
  const Kept before = Now();
  const LineAsTyped typed{"101", "100", "700", "1000", "家賃😀"};
  const std::string words = PartsOf(GetParam()).correctsThroughRegistration
                                ? Engine().Register(typed).Words()
                                : Engine().Correct(typed, {}).Words();
  EXPECT_EQ(words, UnstorableCharactersMessage({"😀"}));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(state.numbers.Get().recalled, 1);
}

}  // namespace journal_engine_unstorable_test
}  // namespace
}  // namespace ledgerdesk
