#include "crash/crash_workload.h"

#include <stdexcept>
#include <vector>

#include "books/book_parts.h"
#include "common/amount_format.h"
#include "journal/form2.h"
#include "journal/form24.h"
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

std::string NextNumberShown(App& app, Book book) {
  return book == Book::Plain ? app.screen<form2>().Label12.Caption()
                             : app.screen<Form24>().Label15.Caption();
}

void RegisterEntry(App& app, Book book, int number) {
  const TypedEntry typed = EntryFor(number);
  auto type = [&typed](TextBox& date, TextBox& debit, TextBox& credit, TextBox& amount,
                       TextBox& description) {
    date.setText(typed.date);
    debit.setText(typed.debitCode);
    credit.setText(typed.creditCode);
    amount.setText(typed.amount);
    description.setText(typed.description);
  };
  if (book == Book::Plain) {
    form2& screen = app.screen<form2>();
    type(screen.Text1, screen.Text2, screen.Text3, screen.Text4, screen.Text5);
    screen.Command1.Click();
  } else {
    Form24& screen = app.screen<Form24>();
    type(screen.Text1, screen.Text2, screen.Text5, screen.Text3, screen.Text6);
    screen.Command2.Click();
  }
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
