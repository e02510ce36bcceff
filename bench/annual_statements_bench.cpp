// The annual statements of a full book (5,999 journal lines over the
// profit-and-loss and balance-sheet codes), each press as the user makes it:
// "Ｏ  Ｋ" of the profit and loss, a deduction click, "Ｏ　Ｋ"/"ＯＫ" of the
// balance sheet, in both books.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "books/book_parts.h"
#include "app/app.h"
#include "common/amount_format.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "bench_journal.h"
#include "bench_books.h"
#include "support/recording_desktop.h"
#include "books/account_tables.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"

namespace ledgerdesk {
namespace {

using bench::FillLandlordJournal;
using testing::RecordingDesktop;

// A book opened, its journal full, the statements menu's annual button
// pressed and the profit and loss computed once.
class FullBook {
 public:
  explicit FullBook(Book book) : book_(book) {
    bench::StoreAccountTables(app_, book, bench::OpeningBalances::Filled);
    if (book == Book::Plain) {
      FillLandlordJournal(app_.book(Book::Plain).journal, PlainJournal());
      app_.screen<Form9>().Command1_Click();
      app_.screen<Form10>().Command1_Click();
    } else {
      FillLandlordJournal(app_.book(Book::Taxed).journal, TaxedJournal());
      app_.screen<Form26>().Command1_Click();
      app_.screen<Form27>().Command1_Click();
    }
  }

  void PressProfitAndLoss() {
    if (book_ == Book::Plain) {
      app_.screen<Form10>().Command1_Click();
    } else {
      app_.screen<Form27>().Command1_Click();
    }
  }
  void ClickDeduction() {
    ListBox& list =
        book_ == Book::Plain ? app_.screen<Form10>().List1 : app_.screen<Form27>().List1;
    list.setListIndex(0);
    if (book_ == Book::Plain) {
      app_.screen<Form10>().List1_Click();
    } else {
      app_.screen<Form27>().List1_Click();
    }
  }
  void PressBalanceSheet() {
    if (book_ == Book::Plain) {
      app_.screen<Form11>().Command1_Click();
    } else {
      app_.screen<Form28>().Command1_Click();
    }
  }
  bool Failed() const { return !desktop_.Messages().empty(); }

 private:
  Book book_;
  RecordingDesktop desktop_;
  App app_{desktop_};
};

template <void (FullBook::*Press)()>
void BM_Annual(benchmark::State& state) {
  FullBook book(bench::BookOfArgument(state.range(0)));
  for (auto _ : state) (book.*Press)();
  if (book.Failed()) state.SkipWithError("the press was refused");
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}

BENCHMARK(BM_Annual<&FullBook::PressProfitAndLoss>)
    ->Name("BM_AnnualProfitAndLoss")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Annual<&FullBook::ClickDeduction>)
    ->Name("BM_SpecialDeduction")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Annual<&FullBook::PressBalanceSheet>)
    ->Name("BM_AnnualBalanceSheet")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
