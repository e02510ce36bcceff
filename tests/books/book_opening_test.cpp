/*
 * Checks that OpenBookState fills a BookState's opening balances, profit-and-loss tables, user
 * name, tax rate and entry numbers from the book's files, for each of the two books.
 * StoreEveryFile writes every file from a separate `stored` state through the same operations the
 * user's edits go through. Each test then opens the files into the fresh `state`, and Opened::Of
 * turns both states into plain values to compare. A FailingRead on one file at a time checks that
 * a failed open leaves every field of `state` as it was.
 */
#include "books/book_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "books/account_table_files.h"
#include "books/book_file_paths.h"
#include "books/one_line_operations.h"
#include "books/opening_balance_operations.h"
#include "books/pl_account_operations.h"
#include "books/voucher_no_file.h"
#include "common/errors.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/file_faults.h"
#include "support/value_printers.h"

// A book's state filled from its files as the edition screen opens it,
// without any screen.

namespace ledgerdesk {
namespace {
namespace book_opening_test {

using testing::DataFolder;

// Copies each row's cells into plain strings so that two tables can be compared with == and
// printed when they differ.
std::vector<std::vector<std::string>> CellsOf(const CellTable& table) {
  std::vector<std::vector<std::string>> cells;
  for (int row = 0; row < table.Rows(); ++row) {
    const auto rowCells = table.RowCells(row);
    cells.emplace_back(rowCells.begin(), rowCells.end());
  }
  return cells;
}

// Everything OpenBookState fills in.
struct Opened {
  std::vector<std::vector<std::string>> openingBalances, plAccounts, plAccountsAsStored;
  std::string userName, rate;
  EntryNumbers numbers;
  // The defaulted == compares every field memberwise, so one differing cell or number fails the
  // whole comparison.
  friend bool operator==(const Opened&, const Opened&) = default;

  static Opened Of(const BookState& state) {
    return {CellsOf(state.tables.openingBalances), CellsOf(state.tables.plAccounts),
            CellsOf(state.tables.plAccountsAsStored), state.userName.Get(), state.rate.Get(),
            state.numbers.Get()};
  }
};

// Lets EXPECT_EQ on two Opened values print each field by name instead of raw bytes.
void PrintTo(const Opened& opened, std::ostream* out) {
  *out << "user \"" << opened.userName << "\", rate \"" << opened.rate << "\", numbers "
       << ::testing::PrintToString(opened.numbers) << "; opening balances:";
  testing::PrintFilledRows(opened.openingBalances, out, "    ");
  *out << "\n  profit-and-loss lines:";
  testing::PrintFilledRows(opened.plAccounts, out, "    ");
  *out << "\n  as stored:";
  testing::PrintFilledRows(opened.plAccountsAsStored, out, "    ");
}

class BookOpening : public ::testing::TestWithParam<Book> {
 protected:
  // Every file of the book stored by a state that the user changed.
  void StoreEveryFile() {
    // Registering one line in each table gives the stored files content that differs from a fresh
    // state's defaults. An ASSERT failing here returns from this helper only, and the calling test
    // then goes on.
    ASSERT_TRUE(RegisterOpeningBalance(stored, "120", "150000").Kind() == AnswerKind::Done);
    // Only the taxed book keeps a tax class for the line, so the plain book gets an empty one.
    ASSERT_TRUE(RegisterPLLine(stored, "830", "管理委託料", KeepsTax() ? "課税" : "").Kind() == AnswerKind::Done);
    stored.userName.Set("山田　太郎");
    stored.rate.Set("10");
    ASSERT_TRUE(StoreAccountTable(stored, AccountTableFile::OpeningBalances, files.openingBalances)
                    .Kind() == AnswerKind::Done);
    ASSERT_TRUE(
        StoreAccountTable(stored, AccountTableFile::PLAccounts, files.plAccounts).Kind() == AnswerKind::Done);
    ASSERT_TRUE(StoreUserName(stored, files.userName).Kind() == AnswerKind::Done);
    // The plain book has no tax rate file, so its rate of "10" is never written anywhere.
    if (KeepsTax()) {
      ASSERT_TRUE(StoreRate(stored, files.taxRate).Kind() == AnswerKind::Done);
    }
    // The voucher number goes to its file directly, so opening must read "12" from disk and not
    // take it from any state.
    WriteVoucherNo(files.voucherNo, "12");
  }

  // A book keeps tax exactly when its rate file path is not empty.
  bool KeepsTax() const { return !files.taxRate.empty(); }

  DataFolder data;
  const BookFilePaths files = BookFilePathsOn(data.Root(), GetParam());
  // Two states are kept apart, so `state` can only learn what was stored by reading the files.
  BookState stored{GetParam()};
  BookState state{GetParam()};
};

TEST_P(BookOpening, FillsTheStateAsItsFilesHoldIt) {
  StoreEveryFile();
  ASSERT_TRUE(OpenBookState(state, files).IsDone());
  Opened expected = Opened::Of(stored);
  // After opening, the as-stored copy must match the table that was read.
  expected.plAccountsAsStored = expected.plAccounts;
  // Both the next and the shown number come from the voucher file's "12"; no entry is recalled.
  expected.numbers = {"12", "12", std::nullopt};
  // The plain book never stored its rate, so its opened rate stays empty rather than "10".
  if (!KeepsTax()) expected.rate = "";
  EXPECT_EQ(Opened::Of(state), expected);
}

// With no files at all, only the entry numbers change: they become "1" and "1", the same value
// ReadVoucherNo gives for a missing file.
TEST_P(BookOpening, MissingFilesLeaveTheDefaultsAndTheFirstEntryNumber) {
  const Opened before = Opened::Of(state);
  ASSERT_TRUE(OpenBookState(state, files).IsDone());
  Opened expected = before;
  expected.numbers = {"1", "1", std::nullopt};
  EXPECT_EQ(Opened::Of(state), expected);
  // Opening must not write any file, not even the defaults it falls back on.
  EXPECT_TRUE(std::filesystem::is_empty(data.Folder()));
}

// A book opened over defaults could store them over the tables it could
// not read: a file that cannot be read leaves the state as it was, even
// where the files read before it could be.
TEST_P(BookOpening, AFileThatCannotBeReadChangesNothing) {
  StoreEveryFile();
  std::vector<std::filesystem::path> every = {files.plAccounts, files.openingBalances,
                                              files.userName, files.voucherNo};
  if (KeepsTax()) every.push_back(files.taxRate);
  const Opened before = Opened::Of(state);
  for (const std::filesystem::path& file : every) {
    SCOPED_TRACE(file.filename().string());
    // The fault lasts for one pass of the loop only, so each file fails alone while the others
    // stay readable. Since `state` never changes, the same `before` holds on every pass.
    testing::FailingRead failing(file);
    EXPECT_EQ(OpenBookState(state, files).Kind(), AnswerKind::Failed);
    EXPECT_EQ(Opened::Of(state), before);
  }
}

// Runs each test once per book, named after the book.
INSTANTIATE_TEST_SUITE_P(Books, BookOpening, testing::kBothBooks, testing::BookName);

}  // namespace book_opening_test
}  // namespace
}  // namespace ledgerdesk
