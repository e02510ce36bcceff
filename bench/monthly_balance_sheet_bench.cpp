// The month-end balance sheet of a full book (5,999 journal lines over every
// balance-sheet row and the income and expense codes), one month button as
// the user presses it, in both books: June, and December, whose taxed sheet
// also takes the lines posted straight to the two tax accounts.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/app.h"
#include "app/book_screens.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "common/amount_format.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "bench_journal.h"
#include "bench_books.h"
#include "support/recording_desktop.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

// A book opened with opening balances, its journal full, the statements
// menu's monthly button pressed and every month's income handed over.
class FullBook {
 public:
  explicit FullBook(Book book) : book_(book) {
    bench::StoreAccountTables(app_, book, bench::OpeningBalances::Filled);
    bench::FillBalanceSheetYear(app_.book(book).journal, PartsOf(book).journal);
    if (book == Book::Plain) {
      app_.screen<Form9>().Command2_Click();
    } else {
      app_.screen<Form26>().Command2_Click();
    }
    BookState& state = app_.book(book);
    for (int m = 1; m <= 12; ++m) {
      state.monthIncomes.Set(state.monthIncomes.Get().With(m, "1,234,567"));
    }
  }

  void PressJune() {
    if (book_ == Book::Plain) {
      app_.screen<Form12>().MonthButton_Click(6);
    } else {
      app_.screen<Form30>().MonthButton_Click(6);
    }
  }
  void PressDecember() {
    if (book_ == Book::Plain) {
      app_.screen<Form12>().MonthButton_Click(12);
    } else {
      app_.screen<Form30>().MonthButton_Click(12);
    }
  }
  bool Failed() const { return !desktop_.Messages().empty(); }

 private:
  Book book_;
  RecordingDesktop desktop_;
  App app_{desktop_};
};

template <void (FullBook::*Press)()>
void BM_MonthlyBalanceSheet(benchmark::State& state) {
  FullBook book(bench::BookOfArgument(state.range(0)));
  for (auto _ : state) (book.*Press)();
  if (book.Failed()) state.SkipWithError("the press was refused");
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}

BENCHMARK(BM_MonthlyBalanceSheet<&FullBook::PressJune>)
    ->Name("BM_MonthlyBalanceSheetJune")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyBalanceSheet<&FullBook::PressDecember>)
    ->Name("BM_MonthlyBalanceSheetDecember")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
