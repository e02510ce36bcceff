// The month-by-month tables of a full book (5,999 journal lines, every one
// on a profit-and-loss line, dated all year round): one quarter button as
// the user presses it, and the four quarters of both books in a row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/book_screens.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "common/amount_format.h"
#include "bench_books.h"
#include "support/journal_builder.h"
#include "support/recording_desktop.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/pl_line_table.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

// Every entry posts one of the lines summed from the journal against the
// bank account, income on the credit side, expenses on the debit side; in the
// taxed book three sides in four are taxable.
void FillProfitAndLossJournal(CellTable& grid, Book book) {
  std::vector<const PLLine*> lines;
  for (const PLLine& line : kPLLines) {
    if (line.HasPasses()) lines.push_back(&line);
  }
  for (int r = 1; r <= kLastVoucherNo; ++r) {
    const PLLine& line = *lines[static_cast<std::size_t>(r) % lines.size()];
    const bool income = line.kind == PLLineKind::Income;
    const char* taxClass = r % 4 == 0 ? "非課税" : "課税";
    testing::PostLine(grid, book, r,
                      {.date = std::to_string(101 + (r % 12) * 100 + r % 28),
                       .debit = income ? "110" : std::string(line.code),
                       .credit = income ? std::string(line.code) : "110",
                       .amount = AmountFormat(1000 + (r * 7919) % 250000),
                       .debitClass = taxClass,
                       .creditClass = taxClass});
  }
}

// A book opened, its journal full and its month-by-month table prepared.
class TrendBook {
 public:
  explicit TrendBook(Book book) : book_(book) {
    bench::StoreAccountTables(app_, book, bench::OpeningBalances::Filled);
    FillProfitAndLossJournal(app_.book(book).journal, book);
    if (book == Book::Plain) {
      app_.screen<Form9>().Command3_Click();
    } else {
      app_.screen<Form26>().Command3_Click();
    }
  }

  // Quarter 1 .. 4 by its button.
  void Press(int quarter) {
    if (book_ == Book::Plain) {
      app_.screen<Form8>().Quarter_Click(quarter);
    } else {
      app_.screen<Form31>().Quarter_Click(quarter);
    }
  }
  bool Failed() const { return !desktop_.Messages().empty(); }

 private:
  Book book_;
  RecordingDesktop desktop_;
  App app_{desktop_};
};


// One quarter button, the quarters before it shown (pressing it again
// recomputes the same cells).
void BM_TrendQuarter(benchmark::State& state) {
  const Book book = bench::BookOfArgument(state.range(0));
  const int quarter = static_cast<int>(state.range(1));
  TrendBook trend(book);
  for (int earlier = 1; earlier < quarter; ++earlier) trend.Press(earlier);
  for (auto _ : state) trend.Press(quarter);
  if (trend.Failed()) state.SkipWithError("the press was refused");
  state.SetLabel(std::string(bench::BookLabel(book)) + " quarter " + std::to_string(quarter));
}
BENCHMARK(BM_TrendQuarter)
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

// "1月～3月" to "10月～12月" of the plain table, then of the taxed table.
void BM_FourQuartersOfBothBooks(benchmark::State& state) {
  TrendBook plain(Book::Plain);
  TrendBook taxed(Book::Taxed);
  for (auto _ : state) {
    for (TrendBook* book : {&plain, &taxed}) {
      for (int quarter = 1; quarter <= 4; ++quarter) book->Press(quarter);
    }
  }
  if (plain.Failed() || taxed.Failed()) state.SkipWithError("a press was refused");
}
BENCHMARK(BM_FourQuartersOfBothBooks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
