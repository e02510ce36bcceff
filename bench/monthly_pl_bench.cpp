// The month buttons of both books' monthly profit and loss on a full book
// (5,999 journal lines over the profit-and-loss and balance-sheet codes):
// one press of a month, and all twelve months of both books in a row, as a
// user stepping through the year would press them.
#include <benchmark/benchmark.h>

#include <array>

#include "app/app.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "bench_journal.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "bench_books.h"
#include "support/recording_desktop.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {
namespace {

using bench::FillLandlordJournal;
using testing::RecordingDesktop;

// Both books opened with full journals and their monthly statements prepared
// from the statements menus.
class FullBooks {
 public:
  FullBooks() {
    for (Book book : {Book::Plain, Book::Taxed}) {
      bench::StoreAccountTables(app_, book, bench::OpeningBalances::Filled);
    }
    FillLandlordJournal(app_.book(Book::Plain).journal, PlainJournal());
    FillLandlordJournal(app_.book(Book::Taxed).journal, TaxedJournal());
    app_.screen<Form9>().Command2_Click();
    app_.screen<Form26>().Command2_Click();
  }

  void PressMonth(Book book, int month) {
    if (book == Book::Plain) {
      app_.screen<Form5>().MonthButton_Click(month);
    } else {
      app_.screen<Form29>().MonthButton_Click(month);
    }
  }
  bool Failed() const { return !desktop_.Messages().empty(); }

 private:
  RecordingDesktop desktop_;
  App app_{desktop_};
};

// One month button: range(0) the book (0 plain, 1 taxed), range(1) the month.
void BM_MonthButton(benchmark::State& state) {
  FullBooks books;
  const Book book = bench::BookOfArgument(state.range(0));
  const int month = static_cast<int>(state.range(1));
  for (auto _ : state) books.PressMonth(book, month);
  if (books.Failed()) state.SkipWithError("the press was refused");
  state.SetLabel(bench::BookLabel(book));
}
BENCHMARK(BM_MonthButton)
    ->ArgsProduct({{0, 1}, {1, 6, 12}})
    ->Unit(benchmark::kMillisecond);

// Every month of the plain book, then every month of the taxed book.
void BM_AllMonthsOfBothBooks(benchmark::State& state) {
  FullBooks books;
  for (auto _ : state) {
    for (Book book : {Book::Plain, Book::Taxed}) {
      for (int month = 1; month <= 12; ++month) books.PressMonth(book, month);
    }
  }
  if (books.Failed()) state.SkipWithError("a press was refused");
}
BENCHMARK(BM_AllMonthsOfBothBooks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
