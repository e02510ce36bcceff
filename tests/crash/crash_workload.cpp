#include "crash/crash_workload.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "books/book_parts.h"
#include "books/journal_engine.h"
#include "common/amount_format.h"
#include "common/errors.h"
#include "controls/controls.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"

namespace ledgerdesk::crash {
namespace {

// Rent received in cash or into the bank: accounts with fixed names, whose
// classes (taxed book) the account tables' default rows give and the
// driver's table contents leave alone.
struct Account {
  const char* code;
  const char* name;
  const char* taxClass;
};
constexpr Account kCash{"100", "現金", "不課税"};
constexpr Account kBank{"110", "普通預金", "不課税"};
constexpr Account kRent{"700", "賃貸料", "課税"};

const Account& DebitOf(int number) { return number % 2 == 0 ? kBank : kCash; }

std::int64_t AmountOf(int number) {
  return 1000 + (static_cast<std::int64_t>(number) * 37) % 90000;
}

void Select(ListBox& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == item) {
      list.setListIndex(i);
      return;
    }
  }
  throw std::logic_error("no item " + item + " in " + list.Name());
}

// The accounts that the two contents differ in.
constexpr const char* kBalanceCode = "120";  // 定期預金: its opening balance
constexpr const char* kPLCode = "830";       // a user-named expense line: its name
const char* BalanceOf(int variant) { return variant == 0 ? "150000" : "2480000"; }
const char* PLNameOf(int variant) { return variant == 0 ? "管理委託料" : "清掃・管理委託費用"; }

}  // namespace

TypedEntry EntryFor(int number) {
  const int date = (1 + number % 12) * 100 + 1 + number % 28;
  return {std::to_string(date), DebitOf(number).code, kRent.code, std::to_string(AmountOf(number)),
          "第" + std::to_string(number) + "号室　家賃"};
}

std::string StoredLineFor(Book book, int number) {
  const JournalLayout& layout = PartsOf(book).journal;
  const TypedEntry typed = EntryFor(number);
  std::vector<std::string> cells(static_cast<std::size_t>(layout.Cols()));
  auto put = [&cells](int col, std::string text) {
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
  put(layout.amount, AmountFormat(AmountOf(number)));
  put(layout.description, typed.description);
  std::string line;
  for (std::size_t col = 0; col < cells.size(); ++col) {
    if (col > 0) line += '\t';
    line += cells[col];
  }
  return line;
}

void OpenBook(App& app, Book book) {
  Form17& start = app.screen<Form17>();
  start.Show();
  if (book == Book::Plain) {
    start.Command1.Click();
    app.screen<Form13>().Command2.Click();
  } else {
    start.Command2.Click();
    app.screen<Form19>().Command3.Click();
  }
}

std::string NextNumberShown(App& app, Book book) { return app.book(book).numbers.Get().shown; }

std::optional<std::string> RegisterEntry(App& app, Book book, int number) {
  const TypedEntry typed = EntryFor(number);
  const BookFiles& files = PartsOf(book).files;
  JournalEngine journal(app.book(book), {app.Path(files.journal), app.Path(files.voucherNo)});
  // The classes the taxed screen takes from the account tables for these
  // accounts.
  const LineClasses classes = PartsOf(book).keepsTax
                                  ? LineClasses{DebitOf(number).taxClass, kRent.taxClass}
                                  : LineClasses{};
  try {
    const Registration done = journal.Register(
        {typed.date, typed.debitCode, typed.creditCode, typed.amount, typed.description}, classes);
    if (done.outcome == Registration::Outcome::MovedOn) {
      return "entry " + std::to_string(done.taken) + " was taken; moved on to " +
             std::to_string(done.free);
    }
    if (done.outcome != Registration::Outcome::Stored) return "the registration was refused";
    if (done.stored.unconfirmed) return *done.stored.unconfirmed;
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

void StoreTables(App& app, Book book, int variant) {
  if (book == Book::Plain) {
    Form6& balances = app.screen<Form6>();
    Select(balances.List2, kBalanceCode);
    balances.Text2.setText(BalanceOf(variant));
    balances.Command3.Click();
    balances.Command5.Click();
    Form7& pl = app.screen<Form7>();
    Select(pl.List1, kPLCode);
    pl.Text1.setText(PLNameOf(variant));
    pl.Command1.Click();
    pl.Command4.Click();
  } else {
    Form20& balances = app.screen<Form20>();
    Select(balances.List2, kBalanceCode);
    balances.Text2.setText(BalanceOf(variant));
    balances.Command2.Click();
    balances.Command7.Click();
    Form21& pl = app.screen<Form21>();
    Select(pl.List2, kPLCode);
    pl.Text1.setText(PLNameOf(variant));
    Select(pl.List1, std::string(variant == 0 ? "課税" : "非課税"));
    pl.Command1.Click();
    pl.Command5.Click();
  }
}

}  // namespace ledgerdesk::crash
