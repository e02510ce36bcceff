/*
 * Builds the crash driver's workload from nothing but an entry number: the typed line, the journal
 * line it should leave, and two contents for the account tables. OpenedBook loads a book's state
 * and journal once. RegisterEntry and StoreTables then act on that shared state through the same
 * engine and table operations that the screens use. Each of them turns any answer a screen would
 * show into text, so the driver can stop on the first one. The test rebuilds StoredLineFor and
 * TableContentOf on its own side, so files left after a kill can be checked without any record of
 * what the driver did.
 */
#include "crash/crash_workload.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "books/account_table_files.h"
#include "books/unstorable_text.h"
#include "books/book_opening.h"
#include "books/book_parts.h"
#include "books/journal_engine.h"
#include "books/opening_balance_operations.h"
#include "books/pl_account_operations.h"
#include "common/amount_format.h"
#include "common/errors.h"

namespace ledgerdesk::crash {
namespace {

// Rent received in cash or into the bank: accounts with fixed names, whose
// classes (taxed book) the account tables' default rows give and the
// driver's table contents leave alone.
struct Account {
  // The code and name are stored in the journal line; taxClass is also passed to the engine, but
  // only for a book that keeps tax.
  const char* code;
  const char* name;
  const char* taxClass;
};
constexpr Account kCash{"100", "現金", "不課税"};
constexpr Account kBank{"110", "普通預金", "不課税"};
constexpr Account kRent{"700", "賃貸料", "課税"};

// Even numbers debit the bank and odd numbers debit cash, so both debit accounts keep turning up.
const Account& DebitOf(int number) { return number % 2 == 0 ? kBank : kCash; }

// Always between 1000 and 90999; for example 5 gives 1000 + 185 = 1185, and 3000 gives 1000 +
// 111000 % 90000 = 22000.
std::int64_t AmountOf(int number) {
  return 1000 + (static_cast<std::int64_t>(number) * 37) % 90000;
}

// What a screen shows for an operation's answer, or nothing when it was
// done without a word.
template <typename T>
std::optional<std::string> Told(const Answer<T>& answer, const char* what) {
  // Words win even when the answer is done, since a screen would still show them in a box.
  if (!answer.Words().empty()) return answer.Words();
  // A refusal without words still gets a text, so the caller never mistakes it for success.
  if (!answer.IsDone()) return std::string(what) + " was refused";
  return std::nullopt;
}

// An operation of the opening that was not done stops the driver.
void Opened(const Answer<>& answer) {
  // Throwing lets the driver's Open turn a failed opening into a start-up message and exit status
  // 2.
  if (!answer.IsDone()) throw FileError(answer.Words());
}

}  // namespace

TypedEntry EntryFor(int number) {
  // The date is MMDD with a month from 1 to 12 and a day from 1 to 28; for example 5 gives 6*100 +
  // 1 + 5 = 606, and 12 gives 100 + 13 = 113.
  const int date = (1 + number % 12) * 100 + 1 + number % 28;
  return {std::to_string(date), DebitOf(number).code, kRent.code, std::to_string(AmountOf(number)),
          "第" + std::to_string(number) + "号室　家賃"};
}

TableContent TableContentOf(int variant) {
  // 定期預金's opening balance, and the name of a user-named expense line.
  if (variant == 0) return {"120", "150000", "830", "管理委託料", "課税"};
  return {"120", "2480000", "830", "清掃・管理委託費用", "非課税"};
}

std::string StoredLineFor(Book book, int number) {
  const JournalLayout& layout = PartsOf(book).journal;
  const TypedEntry typed = EntryFor(number);
  // One cell for each column of the book's layout; cells the entry does not fill stay empty but
  // keep their tab.
  std::vector<std::string> cells(static_cast<std::size_t>(layout.Cols()));
  auto put = [&cells](int col, std::string text) {
    // A negative column is one the book's layout does not have, so that value is left out of the
    // line.
    if (col >= 0) cells[static_cast<std::size_t>(col)] = std::move(text);
  };
  put(layout.voucherNo, std::to_string(number));
  put(layout.entryDate, typed.date);
  put(layout.debitCode, typed.debitCode);
  put(layout.debitName, DebitOf(number).name);
  put(layout.debitTaxClass, DebitOf(number).taxClass);
  put(layout.creditCode, typed.creditCode);
  put(layout.creditName, kRent.name);
  put(layout.creditTaxClass, kRent.taxClass);
  // AmountFormat gives the text the engine writes, not the raw digits that were typed.
  put(layout.amount, AmountFormat(AmountOf(number)));
  put(layout.description, typed.description);
  std::string line;
  for (std::size_t col = 0; col < cells.size(); ++col) {
    if (col > 0) line += '\t';
    line += cells[col];
  }
  return line;
}

OpenedBook::OpenedBook(const std::filesystem::path& driveRoot, Book book)
    : files(BookFilePathsOn(driveRoot, book)), state(book) {
  // The state comes from the files first, and the journal is loaded after it; if the first step
  // fails, it throws before the journal is read.
  Opened(OpenBookState(state, files));
  Opened(state.LoadJournal(files.journal));
}

std::string NextNumberShown(const OpenedBook& opened) { return opened.state.numbers.Get().shown; }

std::optional<std::string> RegisterEntry(OpenedBook& opened, int number) {
  const TypedEntry typed = EntryFor(number);
  // A new engine is built on the shared state for each entry, so the next number lives only in
  // opened.state and the number file.
  JournalEngine journal(opened.state, {opened.files.journal, opened.files.voucherNo});
  // The classes the taxed screen takes from the account tables for these
  // accounts.
  const LineClasses classes = PartsOf(opened.state.book).keepsTax
                                  ? LineClasses{DebitOf(number).taxClass, kRent.taxClass}
                                  : LineClasses{};
  const Answer<Registration> done = journal.Register(
      {typed.date, typed.debitCode, typed.creditCode, typed.amount, typed.description}, classes);
  // MovedOn means the typed number was already used and the engine stored the entry elsewhere; the
  // driver reports this because its numbering would no longer match the files.
  if (done.IsDone() && done->outcome == Registration::Outcome::MovedOn) {
    return "entry " + std::to_string(done->taken) + " was taken; moved on to " +
           std::to_string(done->free);
  }
  if (done.IsDone() && done->outcome != Registration::Outcome::Stored) {
    return "the registration was refused";
  }
  return Told(done, "the registration");
}

std::optional<std::string> StoreTables(OpenedBook& opened, int variant) {
  ledgerdesk::BookState& state = opened.state;
  const TableContent content = TableContentOf(variant);
  // A book without tax gets an empty class, just as its screen has no class list.
  const char* taxClass = PartsOf(state.book).keepsTax ? content.plClass : "";
  // The steps run in screen order and stop at the first answer; a refused registration leaves its
  // table file as it was.
  if (auto told = Told(RegisterOpeningBalance(state, content.balanceCode, content.balance),
                       "the opening balance")) {
    return told;
  }
  if (auto told = Told(StoreOpeningBalancesWithTotals(state, opened.files.openingBalances),
                       "storing the opening balance sheet")) {
    return told;
  }
  if (auto told = Told(RegisterPLLine(state, content.plCode, content.plName, taxClass),
                       "the profit-and-loss line")) {
    return told;
  }
  return Told(StoreAccountTable(state, AccountTableFile::PLAccounts, opened.files.plAccounts),
              "storing the profit-and-loss accounts");
}

}  // namespace ledgerdesk::crash
