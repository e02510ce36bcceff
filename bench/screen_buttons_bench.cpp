// The buttons outside the statements that compute or store on a full book
// (5,999 journal lines): the menu's journal button, which loads the journal;
// a recall of an entry and the store of its correction; the opening balance
// sheet's "保　存", which totals both sides and saves the table; the
// profit-and-loss account list's "保　存". Plain and taxed book each.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "bench_books.h"
#include "bench_journal.h"
#include "support/journal_builder.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "support/recording_desktop.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

Book BookOf(const benchmark::State& state) {
  return bench::BookOfArgument(state.range(0));
}

// A book whose full journal is stored in the data folder.
class StoredBook {
 public:
  explicit StoredBook(Book book) : book_(book) {
    const BookParts& parts = PartsOf(book);
    Grid journal = testing::MakeJournalGrid(parts.journal);
    bench::FillLandlordJournal(journal.Cells(), parts.journal);
    SaveGridFile(journal, app_.Path(parts.files.journal));
    WriteOneLineFile(app_.Path(parts.files.voucherNo), std::to_string(kLastVoucherNo + 1));
    // Opened from the edition screen, as every run begins: it fills the
    // entry number from the number file.
    if (book == Book::Plain) {
      app_.screen<Form17>().Command1.Click();
    } else {
      app_.screen<Form17>().Command2.Click();
    }
  }

  App& app() { return app_; }
  bool Failed() const { return !desktop_.Messages().empty(); }
  std::string LastMessage() const { return desktop_.LastMessage(); }

  void OpenJournal() {
    if (book_ == Book::Plain) {
      app_.screen<Form13>().Command2.Click();
    } else {
      app_.screen<Form19>().Command3.Click();
    }
  }
  void Recall(const std::string& number) {
    if (book_ == Book::Plain) {
      form2& form = app_.screen<form2>();
      form.Text7.setText(number);
      form.Command2.Click();
    } else {
      Form24& form = app_.screen<Form24>();
      form.Text8.setText(number);
      form.Command4.Click();
    }
  }
  void StoreCorrection() {
    if (book_ == Book::Plain) {
      app_.screen<form2>().Command1.Click();
    } else {
      app_.screen<Form24>().Command6.Click();
    }
  }

 private:
  Book book_;
  RecordingDesktop desktop_;
  App app_{desktop_};
};

void BM_MenuOpensFullJournal(benchmark::State& state) {
  StoredBook book(BookOf(state));
  for (auto _ : state) book.OpenJournal();
  if (book.Failed()) state.SkipWithError(("the journal did not open: " + book.LastMessage()).c_str());
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_MenuOpensFullJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecallEntry(benchmark::State& state) {
  StoredBook book(BookOf(state));
  book.OpenJournal();
  for (auto _ : state) book.Recall("3000");
  if (book.Failed()) state.SkipWithError(("the recall was refused: " + book.LastMessage()).c_str());
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_RecallEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The recalled line stored unchanged: the check, the row and both files.
void BM_StoreCorrection(benchmark::State& state) {
  StoredBook book(BookOf(state));
  book.OpenJournal();
  for (auto _ : state) {
    state.PauseTiming();
    book.Recall("3000");
    state.ResumeTiming();
    book.StoreCorrection();
  }
  if (book.Failed()) state.SkipWithError(("the correction was refused: " + book.LastMessage()).c_str());
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_StoreCorrection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveOpeningBalances(benchmark::State& state) {
  StoredBook book(BookOf(state));
  App& app = book.app();
  for (auto _ : state) {
    if (BookOf(state) == Book::Plain) {
      app.screen<Form6>().Command5.Click();
    } else {
      app.screen<Form20>().Command7.Click();
    }
  }
  if (book.Failed()) state.SkipWithError(("the save was refused: " + book.LastMessage()).c_str());
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_SaveOpeningBalances)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SavePLAccounts(benchmark::State& state) {
  StoredBook book(BookOf(state));
  App& app = book.app();
  for (auto _ : state) {
    if (BookOf(state) == Book::Plain) {
      app.screen<Form7>().Command4.Click();
    } else {
      app.screen<Form21>().Command5.Click();
    }
  }
  if (book.Failed()) state.SkipWithError(("the save was refused: " + book.LastMessage()).c_str());
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_SavePLAccounts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
