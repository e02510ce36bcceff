// Every button of both ledger screens on a full book: the account ledger of an
// account used on every one of 5,999 lines, both tax ledgers of a full taxed
// book, the print and the clearing of the full account ledger, and the
// buttons that leave the screen with the full ledger standing.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "bench_journal.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "bench_books.h"
#include "support/recording_desktop.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

// The book's account tables with opening balances, the taxed book keeping
// the rate 8 %.
void StoreAccounts(App& app, Book book) {
  bench::StoreAccountTables(app, book, bench::OpeningBalances::Filled, "8");
}

void BM_PlainLedgerOfAnAccountOnEveryLine(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Plain);
  bench::FillJournal(app.book(Book::Plain).journal, PlainJournal(), kLastVoucherNo);
  Form3& ledger = app.screen<Form3>();
  ledger.Text1.setText("110");
  for (auto _ : state) ledger.Command1.Click();
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
    state.SkipWithError("the ledger was not listed");
  }
}
BENCHMARK(BM_PlainLedgerOfAnAccountOnEveryLine)->Unit(benchmark::kMillisecond);

void BM_TaxedLedgerOfAnAccountOnEveryLine(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Taxed);
  bench::FillJournal(app.book(Book::Taxed).journal, TaxedJournal(), kLastVoucherNo);
  Form25& ledger = app.screen<Form25>();
  ledger.Text1.setText("760");  // every line's "課税" debit: each amount net of tax
  for (auto _ : state) ledger.Command1.Click();
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
    state.SkipWithError("the ledger was not listed");
  }
}
BENCHMARK(BM_TaxedLedgerOfAnAccountOnEveryLine)->Unit(benchmark::kMillisecond);

// Every line's debit is a taxable expense, every fourth line's credit side
// is rent; direct postings to 280 and 430 on every tenth line.
void FillTaxedBook(CellTable& journal) {
  const JournalLayout& j = TaxedJournal();
  bench::FillJournal(journal, j, kLastVoucherNo);
  for (int r = 1; r <= kLastVoucherNo; ++r) {
    if (r % 4 == 0) {
      journal.setTextMatrix(r, j.debitCode, "110");
      journal.setTextMatrix(r, j.debitTaxClass, "不課税");
      journal.setTextMatrix(r, j.creditCode, "700");
      journal.setTextMatrix(r, j.creditTaxClass, "課税");
    } else if (r % 10 == 0) {
      journal.setTextMatrix(r, j.debitCode, "430");
      journal.setTextMatrix(r, j.debitTaxClass, "");
      journal.setTextMatrix(r, j.creditCode, "280");
      journal.setTextMatrix(r, j.creditTaxClass, "");
    }
  }
}

void BM_TaxLedger(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Taxed);
  FillTaxedBook(app.book(Book::Taxed).journal);
  Form25& ledger = app.screen<Form25>();
  const bool input = state.range(0) == 0;
  for (auto _ : state) {
    if (input) {
      ledger.Command5.Click();
    } else {
      ledger.Command6.Click();
    }
  }
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() < 1000) {
    state.SkipWithError("the tax ledger was not listed");
  }
  state.SetLabel(input ? "仮払消費税" : "仮受消費税");
}
BENCHMARK(BM_TaxLedger)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

Book BookOf(const benchmark::State& state) {
  return bench::BookOfArgument(state.range(0));
}

// A book's ledger screen listing the account on every line of a full
// journal, and its buttons.
class FullLedger {
 public:
  FullLedger(App& app, Book book) : app_(app), book_(book) {
    StoreAccounts(app, book);
    if (book == Book::Plain) {
      bench::FillJournal(app.book(Book::Plain).journal, PlainJournal(), kLastVoucherNo);
    } else {
      bench::FillJournal(app.book(Book::Taxed).journal, TaxedJournal(), kLastVoucherNo);
    }
    List();
  }

  // The code typed again, as "クリアー" empties the box.
  void List() {
    if (Plain()) {
      app_.screen<Form3>().Text1.setText("110");
      app_.screen<Form3>().Command1.Click();
    } else {
      Taxed().Text1.setText("760");
      Taxed().Command1.Click();
    }
  }
  void Print() { Plain() ? app_.screen<Form3>().Command4.Click() : Taxed().Command4.Click(); }
  void Clear() { Plain() ? app_.screen<Form3>().Command3.Click() : Taxed().Command2.Click(); }
  const Grid& Listing() { return Plain() ? app_.screen<Form3>().MSFlexGrid1 : Taxed().MSFlexGrid1; }

 private:
  bool Plain() const { return book_ == Book::Plain; }
  Form25& Taxed() { return app_.screen<Form25>(); }

  App& app_;
  Book book_;
};

// The print of a full book's ledger, plain (0) and taxed (1), on A4 portrait
// (0) and on JIS B5 (1), where the pages are drawn smaller.
void BM_LedgerPrint(benchmark::State& state) {
  const bool b5 = state.range(1) == 1;
  // Someone at the desktop who confirms every printer dialog, on the paper
  // the benchmark names; the documents go nowhere.
  RecordingDesktop desktop;
  desktop.AnswerEveryPrinterDialog(true);
  desktop.SetPrintableArea(b5 ? testing::kJisB5 : testing::kA4Portrait);
  desktop.KeepDocuments(false);
  App app(desktop);
  FullLedger ledger(app, BookOf(state));
  for (auto _ : state) ledger.Print();
  if (!desktop.Messages().empty() || desktop.LastDocumentPages() < 100) state.SkipWithError("the ledger was not printed");
  state.SetLabel(std::string(bench::BookLabel(BookOf(state))) +
                 (b5 ? ", JIS B5" : ", A4 portrait"));
}
BENCHMARK(BM_LedgerPrint)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// "クリアー" on the full ledger, plain (0) and taxed (1); each press clears a
// listing made again outside the timing, so a fixed count of presses keeps
// the run short.
void BM_LedgerClear(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  FullLedger ledger(app, BookOf(state));
  for (auto _ : state) {
    state.PauseTiming();
    ledger.List();
    state.ResumeTiming();
    ledger.Clear();
  }
  if (!desktop.Messages().empty() || ledger.Listing().Rows() != 2) {
    state.SkipWithError("the ledger was not cleared");
  }
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_LedgerClear)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// The buttons that leave a ledger screen with the full ledger standing: the
// plain ledger's "メニュー" (0) and support corner (1), the taxed ledger's
// "メニュー" (2) and help page (3). The ledger is shown again outside the
// timing.
void BM_LedgerLeave(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  const int button = static_cast<int>(state.range(0));
  FullLedger ledger(app, button < 2 ? Book::Plain : Book::Taxed);
  Form3& plain = app.screen<Form3>();
  Form25& taxed = app.screen<Form25>();
  static constexpr const char* kNames[] = {"plain メニュー", "plain サポート", "taxed メニュー",
                                           "taxed ヘルプ"};
  for (auto _ : state) {
    state.PauseTiming();
    (button < 2 ? static_cast<Form&>(plain) : taxed).Show();
    state.ResumeTiming();
    switch (button) {
      case 0:
        plain.Command2.Click();
        break;
      case 1:
        plain.Command6.Click();
        break;
      case 2:
        taxed.Command3.Click();
        break;
      default:
        taxed.Command7.Click();
        break;
    }
  }
  if (!desktop.Messages().empty()) state.SkipWithError("the button failed");
  state.SetLabel(kNames[button]);
}
BENCHMARK(BM_LedgerLeave)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
