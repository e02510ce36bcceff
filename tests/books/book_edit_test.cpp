// The one edit guard of every store (books/book_edit.h), through the stores
// that stand on it: a store that fails leaves the book's data as it was and
// tells whoever shows it nothing; one that succeeds tells each piece that
// changed once, a table as one whole change.

#include "books/book_edit.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "books/account_table_files.h"
#include "books/book_parts.h"
#include "books/book_state.h"
#include "books/journal_engine.h"
#include "books/opening_balance_operations.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {
namespace book_edit_test {

std::vector<std::string> AllCells(const CellTable& cells) {
  std::vector<std::string> all;
  for (int r = 0; r < cells.Rows(); ++r) {
    for (int c = 0; c < cells.Cols(); ++c) all.push_back(cells.TextMatrix(r, c));
  }
  return all;
}

// Every piece of a book's data, as it stands.
struct DataShown {
  std::vector<std::string> journal, opening, lines, linesAsStored;
  EntryNumbers numbers;
  CorrectionMark mark;
  bool unbalanced;
  friend bool operator==(const DataShown&, const DataShown&) = default;
};
DataShown ShownOf(const BookData& book) {
  return {AllCells(book.journal),
          AllCells(book.tables.openingBalances),
          AllCells(book.tables.plAccounts),
          AllCells(book.tables.plAccountsAsStored),
          book.numbers.Get(),
          book.correctionMark.Get(),
          book.openingUnbalanced.Get()};
}

// Whatever each piece of the book's data tells its observers, in order: a
// table by its name and the row told (-1 for the whole table), a value by
// its name.
class Listener {
 public:
  explicit Listener(BookState& state) {
    Table(state.journal, "journal");
    Table(state.tables.openingBalances, "opening");
    Table(state.tables.plAccounts, "lines");
    Table(state.tables.plAccountsAsStored, "linesAsStored");
    follows_.push_back(
        state.numbers.Follow([this](const EntryNumbers&) { heard.push_back("numbers"); }));
    follows_.push_back(
        state.correctionMark.Follow([this](CorrectionMark) { heard.push_back("mark"); }));
    follows_.push_back(
        state.openingUnbalanced.Follow([this](bool) { heard.push_back("unbalanced"); }));
    heard.clear();  // what Follow tells at once
  }
  ~Listener() {
    for (const auto& [table, id] : tables_) table->UnsubscribeCells(id);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::vector<std::string> heard;

 private:
  void Table(CellTable& table, const std::string& name) {
    tables_.emplace_back(&table, table.SubscribeCells([this, name](int row, int) {
      heard.push_back(name + (row < 0 ? " whole" : " cell"));
    }));
  }

  std::vector<std::pair<CellTable*, int>> tables_;
  std::vector<Subscription> follows_;
};

// A store of each kind, on a book with an entry and a recall pending where
// the store is the journal's.
struct Store {
  const char* name;
  // The file whose write fails.
  const char* file;
  // The store itself: whether it was done.
  std::function<bool(BookState&, const testing::DataFolder&)> run;
  // What a store that succeeds tells, in order.
  std::vector<std::string> told;
};

JournalFiles FilesOf(Book book, const testing::DataFolder& data) {
  const BookFiles& files = PartsOf(book).files;
  return {data.Path(files.journal), data.Path(files.voucherNo)};
}

class StoresUnderTheGuard : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }

  // A loaded journal and its number file, as the menu leaves them.
  void OpenJournal() {
    JournalEngine engine(state, FilesOf(book(), data));
    ASSERT_TRUE(engine.Load().IsDone());
    state.numbers.Set({.next = "1", .shown = "1"});
  }

  testing::DataFolder data;
  BookState state{GetParam()};
};

TEST_P(StoresUnderTheGuard, AFailedStoreChangesNothingAndTellsNobody) {
  const std::vector<Store> stores = {
      {"a registration", "journal",
       [](BookState& s, const testing::DataFolder& d) {
         return JournalEngine(s, FilesOf(s.book, d))
             .Register({"101", "100", "700", "1000", "x"})
             .IsDone();
       },
       {}},
      {"the opening balances with their totals", "openingBalances",
       [](BookState& s, const testing::DataFolder& d) {
         return StoreOpeningBalancesWithTotals(
                    s, d.Path(PartsOf(s.book).files.openingBalances))
             .IsDone();
       },
       {}},
      {"the profit-and-loss list", "plAccounts",
       [](BookState& s, const testing::DataFolder& d) {
         return StoreAccountTable(s, AccountTableFile::PLAccounts,
                                  d.Path(PartsOf(s.book).files.plAccounts))
             .IsDone();
       },
       {}},
  };
  OpenJournal();
  state.tables.openingBalances.setTextMatrix(1, PartsOf(book()).openingBalances.left.amount,
                                             "1,000");
  state.tables.plAccounts.setTextMatrix(12, PartsOf(book()).plAccounts.name, "管理費");
  for (const Store& store : stores) {
    SCOPED_TRACE(store.name);
    const BookFiles& files = PartsOf(book()).files;
    const std::string_view file = std::string_view(store.file) == "journal" ? files.journal
                                  : std::string_view(store.file) == "openingBalances"
                                      ? files.openingBalances
                                      : files.plAccounts;
    const testing::FailingWrite full(data.Path(file));
    const DataShown before = ShownOf(state);
    const Listener listener(state);
    EXPECT_FALSE(store.run(state, data));
    EXPECT_EQ(ShownOf(state), before);
    EXPECT_EQ(listener.heard, std::vector<std::string>{});
  }
}

TEST_P(StoresUnderTheGuard, AStoreTellsEachPieceThatChangedOnce) {
  OpenJournal();
  {
    SCOPED_TRACE("a registration");
    const Listener listener(state);
    EXPECT_TRUE(JournalEngine(state, FilesOf(book(), data))
                    .Register({"101", "100", "700", "1000", "x"})
                    .IsDone());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"journal whole", "numbers"}));
  }
  {
    SCOPED_TRACE("a correction of the recalled entry");
    JournalEngine engine(state, FilesOf(book(), data));
    ASSERT_TRUE(engine.Recall("1").IsDone());
    const Listener listener(state);
    if (PartsOf(book()).correctsThroughRegistration) {
      EXPECT_TRUE(engine.Register({"101", "100", "700", "2000", "y"}).IsDone());
    } else {
      EXPECT_TRUE(engine.Correct({"101", "100", "700", "2000", "y"}, {}).IsDone());
    }
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"journal whole", "numbers", "mark"}));
  }
  {
    SCOPED_TRACE("the opening balances with their totals");
    state.tables.openingBalances.setTextMatrix(1, PartsOf(book()).openingBalances.left.amount,
                                               "1,000");
    const Listener listener(state);
    EXPECT_TRUE(
        StoreOpeningBalancesWithTotals(state, data.Path(PartsOf(book()).files.openingBalances))
            .IsDone());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"opening whole", "unbalanced"}));
  }
  {
    SCOPED_TRACE("the profit-and-loss list");
    state.tables.plAccounts.setTextMatrix(12, PartsOf(book()).plAccounts.name, "管理費");
    const Listener listener(state);
    EXPECT_TRUE(StoreAccountTable(state, AccountTableFile::PLAccounts,
                                  data.Path(PartsOf(book()).files.plAccounts))
                    .IsDone());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"linesAsStored whole"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Books, StoresUnderTheGuard, testing::kBothBooks, testing::BookName);

// The guard alone: the draft is the book's data to change apart.
TEST(BookEdit, TheBookStaysAsItWasUntilTheDraftIsPutInPlace) {
  BookState state(Book::Plain);
  const DataShown before = ShownOf(state);
  {
    BookEdit edit(state);
    edit.Draft().journal.setTextMatrix(70, 2, "100");
    edit.Draft().numbers.Set({.next = "71", .shown = "71"});
    EXPECT_EQ(ShownOf(state), before);
  }
  EXPECT_EQ(ShownOf(state), before);
  BookEdit edit(state);
  edit.Draft().journal.setTextMatrix(70, 2, "100");
  edit.PutInPlace();
  EXPECT_EQ(state.journal.TextMatrix(70, 2), "100");
}

}  // namespace book_edit_test
}  // namespace
}  // namespace ledgerdesk
