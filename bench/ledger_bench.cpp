// The ledger buttons on a full book: the account ledger of an account used on
// every one of 5,999 lines, both tax ledgers of a full taxed book, and the
// print of the full account ledger.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "bench_journal.h"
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
  bench::FillJournal(app.screen<form2>().MSFlexGrid1, PlainJournal(), kLastVoucherNo);
  Form3& ledger = app.screen<Form3>();
  ledger.Text1.setText("110");
  for (auto _ : state) ledger.Command1_Click();
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
    state.SkipWithError("the ledger was not listed");
  }
}
BENCHMARK(BM_PlainLedgerOfAnAccountOnEveryLine)->Unit(benchmark::kMillisecond);

void BM_TaxedLedgerOfAnAccountOnEveryLine(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Taxed);
  bench::FillJournal(app.screen<Form24>().MSFlexGrid1, TaxedJournal(), kLastVoucherNo);
  Form25& ledger = app.screen<Form25>();
  ledger.Text1.setText("760");  // every line's "課税" debit: each amount net of tax
  for (auto _ : state) ledger.Command1_Click();
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
    state.SkipWithError("the ledger was not listed");
  }
}
BENCHMARK(BM_TaxedLedgerOfAnAccountOnEveryLine)->Unit(benchmark::kMillisecond);

// Every line's debit is a taxable expense, every fourth line's credit side
// is rent; direct postings to 280 and 430 on every tenth line.
void FillTaxedBook(Grid& journal) {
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
  FillTaxedBook(app.screen<Form24>().MSFlexGrid1);
  Form25& ledger = app.screen<Form25>();
  const bool input = state.range(0) == 0;
  for (auto _ : state) {
    if (input) {
      ledger.Command5_Click();
    } else {
      ledger.Command6_Click();
    }
  }
  if (!desktop.Messages().empty() || ledger.MSFlexGrid1.Rows() < 1000) {
    state.SkipWithError("the tax ledger was not listed");
  }
  state.SetLabel(input ? "仮払消費税" : "仮受消費税");
}
BENCHMARK(BM_TaxLedger)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The print of a full book's ledger on A4 portrait (0) and on JIS B5 (1),
// where the pages are drawn smaller.
void BM_PlainLedgerPrint(benchmark::State& state) {
  const bool b5 = state.range(0) == 1;
  // Someone at the desktop who confirms every printer dialog, on the paper
  // the benchmark names; the documents go nowhere.
  RecordingDesktop desktop;
  desktop.AnswerEveryPrinterDialog(true);
  desktop.SetPrintableArea(b5 ? testing::kJisB5 : testing::kA4Portrait);
  desktop.KeepDocuments(false);
  App app(desktop);
  StoreAccounts(app, Book::Plain);
  bench::FillJournal(app.screen<form2>().MSFlexGrid1, PlainJournal(), kLastVoucherNo);
  Form3& ledger = app.screen<Form3>();
  ledger.Text1.setText("110");
  ledger.Command1_Click();
  for (auto _ : state) ledger.Command4_Click();
  if (!desktop.Messages().empty() || desktop.LastDocumentPages() < 100) {
    state.SkipWithError("the ledger was not printed");
  }
  state.SetLabel(b5 ? "JIS B5" : "A4 portrait");
}
BENCHMARK(BM_PlainLedgerPrint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
