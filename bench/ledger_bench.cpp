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
#include "quiet_desktop.h"

namespace ledgerdesk {
namespace {

using bench::QuietDesktop;

// The book's account tables with opening balances, the taxed book keeping
// the rate 8 %.
void StoreAccounts(App& app, Book book) {
  bench::StoreAccountTables(app, book, bench::OpeningBalances::Filled, "8");
}

void BM_PlainLedgerOfAnAccountOnEveryLine(benchmark::State& state) {
  QuietDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Plain);
  bench::FillJournal(app.screen<form2>().MSFlexGrid1, PlainJournal(), kLastVoucherNo);
  Form3& ledger = app.screen<Form3>();
  ledger.Text1.setText("110");
  for (auto _ : state) ledger.Command1_Click();
  if (desktop.messages != 0 || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
    state.SkipWithError("the ledger was not listed");
  }
}
BENCHMARK(BM_PlainLedgerOfAnAccountOnEveryLine)->Unit(benchmark::kMillisecond);

void BM_TaxedLedgerOfAnAccountOnEveryLine(benchmark::State& state) {
  QuietDesktop desktop;
  App app(desktop);
  StoreAccounts(app, Book::Taxed);
  bench::FillJournal(app.screen<Form24>().MSFlexGrid1, TaxedJournal(), kLastVoucherNo);
  Form25& ledger = app.screen<Form25>();
  ledger.Text1.setText("760");  // every line's "課税" debit: each amount net of tax
  for (auto _ : state) ledger.Command1_Click();
  if (desktop.messages != 0 || ledger.MSFlexGrid1.Rows() != kLastVoucherNo + 2) {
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
  QuietDesktop desktop;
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
  if (desktop.messages != 0 || ledger.MSFlexGrid1.Rows() < 1000) {
    state.SkipWithError("the tax ledger was not listed");
  }
  state.SetLabel(input ? "仮払消費税" : "仮受消費税");
}
BENCHMARK(BM_TaxLedger)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Someone at the desktop who confirms every printer dialog, on the paper
// the benchmark names; the document goes nowhere.
class PrintingDesktop : public QuietDesktop {
 public:
  explicit PrintingDesktop(PageArea paper) : paper_(paper) {}
  bool ShowPrinterDialog() override { return true; }
  PageArea PrintableArea() const override { return paper_; }
  void Print(const PrintDocument& document) override { pages = document.pages.size(); }
  std::size_t pages = 0;

 private:
  PageArea paper_;
};

// The print of a full book's ledger on A4 portrait (0) and on JIS B5 (1),
// where the pages are drawn smaller.
void BM_PlainLedgerPrint(benchmark::State& state) {
  const bool b5 = state.range(0) == 1;
  PrintingDesktop desktop(b5 ? PageArea{9921, 14169} : kA4PortraitArea);
  App app(desktop);
  StoreAccounts(app, Book::Plain);
  bench::FillJournal(app.screen<form2>().MSFlexGrid1, PlainJournal(), kLastVoucherNo);
  Form3& ledger = app.screen<Form3>();
  ledger.Text1.setText("110");
  ledger.Command1_Click();
  for (auto _ : state) ledger.Command4_Click();
  if (desktop.messages != 0 || desktop.pages < 100) state.SkipWithError("the ledger was not printed");
  state.SetLabel(b5 ? "JIS B5" : "A4 portrait");
}
BENCHMARK(BM_PlainLedgerPrint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
