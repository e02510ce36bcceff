/*
 * Runs the account-table operations on a book's state directly, once for each book: registering
 * names, balances and profit-and-loss lines into cells, storing the opening balances with computed
 * totals and the unbalanced warning, storing and reloading tables, and putting the profit-and-loss
 * list back to its last stored or loaded copy. Shown snapshots every cell of both tables, the
 * stored copy and the warning, so a before and after comparison proves a refusal or no-op changed
 * nothing. DataFolder provides the files, and FailingWrite and FailingRead make a write or read
 * fail so that error messages and rollback can be checked.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "books/account_table_files.h"
#include "books/book_parts.h"
#include "books/book_state.h"
#include "books/grid_file.h"
#include "books/opening_balance_operations.h"
#include "books/pl_account_operations.h"
#include "common/error_words.h"
#include "common/errors.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/file_faults.h"
#include "support/value_printers.h"

// The account tables' operations on a book's state alone: no App, no screen.

namespace ledgerdesk {
namespace {
namespace account_table_operations_test {

using testing::DataFolder;

constexpr std::string_view kUnstorable = "😀";
// The exact words every refusal of kUnstorable must give.
const std::string kUnstorableRefusal =
    "保存できない文字が含まれています：「😀」\n別の文字に直してから、もう一度押してください。";

// Row-major order, so the cell at row r and column c sits at r * Cols() + c, which the
// expected-index arithmetic below relies on.
std::vector<std::string> AllCells(const CellTable& cells) {
  std::vector<std::string> all;
  for (int r = 0; r < cells.Rows(); ++r) {
    for (int c = 0; c < cells.Cols(); ++c) all.push_back(cells.TextMatrix(r, c));
  }
  return all;
}

// What the state shows of its account tables: every cell of both, what the
// profit-and-loss list goes back to, and the warning.
struct Shown {
  std::vector<std::string> opening;
  std::vector<std::string> lines;
  // The copy of the profit-and-loss list that PutBackPLAccountsAsStored restores.
  std::vector<std::string> linesAsStored;
  bool unbalanced;
  // The tables' widths, for the printout.
  std::size_t openingCols;
  std::size_t linesCols;
  friend bool operator==(const Shown&, const Shown&) = default;
};
Shown ShownOf(const BookState& state) {
  return {AllCells(state.tables.openingBalances),
          AllCells(state.tables.plAccounts),
          AllCells(state.tables.plAccountsAsStored),
          state.openingUnbalanced.Get(),
          static_cast<std::size_t>(state.tables.openingBalances.Cols()),
          static_cast<std::size_t>(state.tables.plAccounts.Cols())};
}
// Breaks each flat vector back into rows by its width so failure output shows only filled rows.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << (shown.unbalanced ? "unbalanced" : "balanced") << "; opening balances:";
  testing::PrintFilledRows(shown.opening, shown.openingCols, out, "    ");
  *out << "\n  profit-and-loss lines:";
  testing::PrintFilledRows(shown.lines, shown.linesCols, out, "    ");
  *out << "\n  as stored:";
  testing::PrintFilledRows(shown.linesAsStored, shown.linesCols, out, "    ");
}

class AccountTableOperations : public ::testing::TestWithParam<Book> {
 protected:
  // Layouts differ per book, so column positions are always taken from the parameter's parts.
  const OpeningBalanceLayout& Sheet() const { return PartsOf(GetParam()).openingBalances; }
  const PLAccountLayout& Lines() const { return PartsOf(GetParam()).plAccounts; }
  std::string OpeningCell(int row, int col) const {
    return state.tables.openingBalances.TextMatrix(row, col);
  }
  void SetOpening(int row, int col, std::string text) {
    state.tables.openingBalances.setTextMatrix(row, col, std::move(text));
  }
  std::filesystem::path SheetFile() const { return data.Path("data03b.txt"); }
  std::filesystem::path LinesFile() const { return data.Path("data03p.txt"); }

  DataFolder data;
  // Declared after data, so the folder exists before the state is built.
  BookState state{GetParam()};
};

TEST_P(AccountTableOperations, RegistrationsWriteTheCodesCellAndNothingElse) {
  const Shown before = ShownOf(state);
  EXPECT_EQ(RegisterOpeningName(state, "300", "預け金").Kind(), AnswerKind::Done);
  EXPECT_EQ(RegisterOpeningBalance(state, "100", "1,500,000").Kind(), AnswerKind::Done);
  EXPECT_EQ(RegisterPLLine(state, "810", "管理費", "課税").Kind(), AnswerKind::Done);
  Shown expected = before;
  // Code 300 lands in row 21 and code 100 in row 1 of the opening sheet.
  expected.opening[21 * Sheet().Cols() + Sheet().left.name] = "預け金";
  expected.opening[1 * Sheet().Cols() + Sheet().left.amount] = "1,500,000";
  // The list row is (code - 690) / 10: 810 gives row 12; likewise 720 gives 3, 700 gives 1 and 820
  // gives 13, as used further down.
  expected.lines[(810 - 690) / 10 * Lines().Cols() + Lines().name] = "管理費";
  if (Lines().Taxed()) {
    expected.lines[(810 - 690) / 10 * Lines().Cols() + Lines().taxClass] = "課税";
    // Only the taxed book has tax-class columns; code 400 lands in row 1 on the right side.
    EXPECT_EQ(RegisterOpeningClass(state, "400", "非課税").Kind(), AnswerKind::Done);
    expected.opening[1 * Sheet().Cols() + Sheet().right.taxClass] = "非課税";
  }
  EXPECT_EQ(ShownOf(state), expected);

  // A code that names no cell writes nothing and is no refusal: the totals,
  // a code outside the list, no selection.
  for (const std::string_view code : {"340", "640", "100", ""}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(RegisterOpeningName(state, code, "x").Kind(), AnswerKind::Done);
  }
  for (const std::string_view code : {"340", "", "abc"}) {
    EXPECT_EQ(RegisterOpeningBalance(state, code, "5").Kind(), AnswerKind::Done);
  }
  // "720 " with a trailing space is not taken as 720 and writes nothing.
  for (const std::string_view code : {"700", "", "720 "}) {
    EXPECT_EQ(RegisterPLLine(state, code, "x", "課税").Kind(), AnswerKind::Done);
  }
  EXPECT_EQ(ShownOf(state), expected);
}

TEST_P(AccountTableOperations, RegistrationsRefuseUnstorableTextChangingNothing) {
  // The warning is set first because registering a balance clears it; a refusal must leave it set.
  state.openingUnbalanced.Set(true);
  const Shown before = ShownOf(state);
  const std::string text = "現金" + std::string(kUnstorable);
  for (const Answer<>& answer :
       {RegisterOpeningName(state, "300", text), RegisterOpeningBalance(state, "100", text),
        RegisterPLLine(state, "810", text, "課税")}) {
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(answer.Words(), kUnstorableRefusal);
  }
  EXPECT_EQ(ShownOf(state), before);
}

TEST_P(AccountTableOperations, ARegisteredOpeningBalanceTakesTheWarningAway) {
  state.openingUnbalanced.Set(true);
  // Even a registration with no code, which writes no cell, clears the warning.
  EXPECT_TRUE(RegisterOpeningBalance(state, "", "").IsDone());
  EXPECT_FALSE(state.openingUnbalanced.Get());
}

TEST_P(AccountTableOperations, StoreWritesTheTotalsAndWarnsWhenTheSidesDiffer) {
  SetOpening(1, Sheet().left.amount, "1,000");
  // Left total: 1,000 + 250.5 = 1250.5, rounded half to even gives 1250, matching the right side
  // of 1,250, so no warning.
  SetOpening(2, Sheet().left.amount, "250.5");  // to the nearest yen, halves to even
  SetOpening(1, Sheet().right.amount, "1,250");
  SetOpening(kOwnerDrawingsRow, Sheet().left.amount, "999");  // outside the totals
  EXPECT_EQ(StoreOpeningBalancesWithTotals(state, SheetFile()).Kind(), AnswerKind::Done);
  EXPECT_EQ(OpeningCell(kTotalsRow, Sheet().left.amount), "1250");
  EXPECT_EQ(OpeningCell(kTotalsRow, Sheet().right.amount), "1250");
  EXPECT_FALSE(state.openingUnbalanced.Get());
  // The file holds the whole table including the totals row just written.
  EXPECT_EQ(data.Read("data03b.txt"), GridFileText(state.tables.openingBalances));

  SetOpening(1, Sheet().right.amount, "1,000");
  // The right side becomes 1000 against 1250 on the left, so the store succeeds and sets the
  // warning.
  EXPECT_EQ(StoreOpeningBalancesWithTotals(state, SheetFile()).Kind(), AnswerKind::Done);
  EXPECT_EQ(OpeningCell(kTotalsRow, Sheet().right.amount), "1000");
  EXPECT_TRUE(state.openingUnbalanced.Get());
  EXPECT_EQ(TotalsShownOf(state), (OpeningTotalsShown{"1250", "1000", true}));
}

TEST_P(AccountTableOperations, ARefusedStoreChangesNothing) {
  SetOpening(kTotalsRow, Sheet().left.amount, "old");
  state.openingUnbalanced.Set(true);
  data.Write("data03b.txt", "stored\r\n");
  // A refusal must give the message, leave the totals cell at "old" and the warning set, and leave
  // the file's bytes as written.
  const auto expectRefused = [&](const Answer<>& answer, const std::string& message) {
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(answer.Words(), message);
    EXPECT_EQ(OpeningCell(kTotalsRow, Sheet().left.amount), "old");
    EXPECT_TRUE(state.openingUnbalanced.Get());
    EXPECT_EQ(data.Read("data03b.txt"), "stored\r\n");
  };
  {
    SCOPED_TRACE("not a number");
    SetOpening(3, Sheet().left.amount, "abc");
    expectRefused(StoreOpeningBalancesWithTotals(state, SheetFile()),
                  std::string(kInputErrorMessage));
    // Cleared so the following blocks are refused only for their own reason.
    SetOpening(3, Sheet().left.amount, "");
  }
  {
    SCOPED_TRACE("a cell the file cannot hold, found in the state's cells");
    SetOpening(5, Sheet().left.name, std::string(kUnstorable));
    expectRefused(StoreOpeningBalancesWithTotals(state, SheetFile()), kUnstorableRefusal);
    // Both the totals store and the plain table store check the cells before writing.
    expectRefused(StoreAccountTable(state, AccountTableFile::OpeningBalances, SheetFile()),
                  kUnstorableRefusal);
    SetOpening(5, Sheet().left.name, "");
  }
  {
    SCOPED_TRACE("a write that fails: the totals and the warning go back");
    const testing::FailingWrite full(SheetFile());
    const std::string message =
        ledgerdesk::CannotWrite(SheetFile(), SystemErrorText(ENOSPC)).what();
    // The totals are computed before the write; when the write fails they and the warning go back
    // to what they were.
    expectRefused(StoreOpeningBalancesWithTotals(state, SheetFile()), message);
    expectRefused(StoreAccountTable(state, AccountTableFile::OpeningBalances, SheetFile()),
                  message);
  }
  {
    SCOPED_TRACE("a file not loaded whole");
    // The extra lines put text past what the table loads, so the reload marks the file as not
    // loaded whole.
    data.Write("data03b.txt", "stored\r\n" + std::string(30, '\n') + "beyond\r\n");
    EXPECT_TRUE(
        ReloadAccountTable(state, AccountTableFile::OpeningBalances, SheetFile()).Kind() == AnswerKind::Done);
    // The reload replaced the cells, so the totals cell is set again for expectRefused to check.
    SetOpening(kTotalsRow, Sheet().left.amount, "old");
    std::string message;
    try {
      // The expected message is taken from the refusal itself rather than written out in the test.
      state.loads.RefuseSavingOver(SheetFile(), GridFileLoads::ReadAgainBy::ItsOpenButton);
    } catch (const FileError& refusal) {
      message = refusal.what();
    }
    ASSERT_NE(message, "");
    // The file's content is reset while the record of a partial load stays, so both stores must
    // still be refused.
    data.Write("data03b.txt", "stored\r\n");
    expectRefused(StoreOpeningBalancesWithTotals(state, SheetFile()), message);
    expectRefused(StoreAccountTable(state, AccountTableFile::OpeningBalances, SheetFile()),
                  message);
  }
}

TEST_P(AccountTableOperations, AStoreRefusesNoUnreadableBytesOfAFileItLoadedWhole) {
  // U+FFFD stands for bytes never read, not for what the user typed.
  SetOpening(5, Sheet().left.name, "\xEF\xBF\xBD");
  // Exactly one of these characters in a cell does not stop the store.
  EXPECT_TRUE(StoreAccountTable(state, AccountTableFile::OpeningBalances, SheetFile()).IsDone());
}

TEST_P(AccountTableOperations, TheListGoesBackToWhatWasLastStoredOrLoaded) {
  EXPECT_TRUE(RegisterPLLine(state, "720", "共益費", "課税").IsDone());
  EXPECT_EQ(StoreAccountTable(state, AccountTableFile::PLAccounts, LinesFile()).Kind(), AnswerKind::Done);
  // After a successful store the stored copy equals the list.
  EXPECT_EQ(AllCells(state.tables.plAccountsAsStored), AllCells(state.tables.plAccounts));
  const std::vector<std::string> stored = AllCells(state.tables.plAccounts);

  EXPECT_TRUE(RegisterPLLine(state, "810", "管理費", "課税").IsDone());
  {
    // A folder where the file should be: the store fails and changes nothing.
    std::filesystem::remove(LinesFile());
    // A directory where the file belongs makes the write fail with EISDIR.
    std::filesystem::create_directory(LinesFile());
    const Answer<> answer = StoreAccountTable(state, AccountTableFile::PLAccounts, LinesFile());
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(answer.Words(), ledgerdesk::CannotWrite(LinesFile(), SystemErrorText(EISDIR)).what());
    // The failed store leaves the stored copy at the last successful store, without 810.
    EXPECT_EQ(AllCells(state.tables.plAccountsAsStored), stored);
    std::filesystem::remove(LinesFile());
  }
  // Putting back drops the 810 line, whose store failed.
  PutBackPLAccountsAsStored(state);
  EXPECT_EQ(AllCells(state.tables.plAccounts), stored);

  // A load is what the list goes back to as well.
  data.Write("data03p.txt", "700\t受取家賃\r\n");
  // A reload replaces the whole list with the file's one row, so after putting back, row 13 for
  // code 820 is empty and row 1 holds the loaded name.
  EXPECT_TRUE(RegisterPLLine(state, "820", "x", "").IsDone());
  EXPECT_EQ(ReloadAccountTable(state, AccountTableFile::PLAccounts, LinesFile()).Kind(), AnswerKind::Done);
  EXPECT_EQ(state.tables.plAccounts.TextMatrix(1, Lines().name), "受取家賃");
  PutBackPLAccountsAsStored(state);
  EXPECT_EQ(state.tables.plAccounts.TextMatrix(1, Lines().name), "受取家賃");
  EXPECT_EQ(state.tables.plAccounts.TextMatrix(13, Lines().name), "");
}

TEST_P(AccountTableOperations, AMissingFileIsKeptOrReported) {
  EXPECT_TRUE(RegisterOpeningName(state, "300", "預け金").IsDone());
  const Shown before = ShownOf(state);
  // KeepTable answers Done for a missing file and leaves the table untouched.
  EXPECT_TRUE(ReloadAccountTable(state, AccountTableFile::OpeningBalances, SheetFile(),
                                 MissingTableFile::KeepTable)
                  .Kind() == AnswerKind::Done);
  EXPECT_EQ(ShownOf(state), before);
  const Answer<> reported = ReloadAccountTable(state, AccountTableFile::OpeningBalances,
                                                 SheetFile(), MissingTableFile::Report);
  EXPECT_FALSE(reported.IsDone());
  EXPECT_EQ(reported.Words(), ledgerdesk::CannotRead(SheetFile(), SystemErrorText(ENOENT)).what());
  EXPECT_EQ(ShownOf(state), before);

  const testing::FailingRead bad(LinesFile());
  data.Write("data03p.txt", "700\t受取家賃\r\n");
  // The file exists with valid content, but the injected failure gives an EIO read error and the
  // state stays as it was.
  const Answer<> unread = ReloadAccountTable(state, AccountTableFile::PLAccounts, LinesFile());
  EXPECT_FALSE(unread.IsDone());
  EXPECT_EQ(unread.Words(), ledgerdesk::CannotRead(LinesFile(), SystemErrorText(EIO)).what());
  EXPECT_EQ(ShownOf(state), before);
}

// Each test runs once per book, named by BookName.
INSTANTIATE_TEST_SUITE_P(Books, AccountTableOperations, testing::kBothBooks, testing::BookName);

}  // namespace account_table_operations_test
}  // namespace
}  // namespace ledgerdesk
