// One registration on the plain journal screen of a book that already holds
// 5,998 entries: the check, the row, the account names, and both files saved.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "bench_journal.h"
#include "books/book_edit.h"
#include "books/book_state.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "support/recording_desktop.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

void ClearRow(Grid& grid, int row) {
  for (int col = 0; col < grid.Cols(); ++col) grid.setTextMatrix(row, col, "");
}

void BM_RegisterEntry5999(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  form2& form = app.screen<form2>();
  // As the menu does: no journal file yet.
  if (!form.Journal().Load().IsDone()) state.SkipWithError("the journal did not load");
  bench::FillJournal(form.MSFlexGrid1.Cells(), PlainJournal(), 5998);
  for (auto _ : state) {
    state.PauseTiming();
    ClearRow(form.MSFlexGrid1, 5999);  // the last press's line, so the number is free again
    app.book(Book::Plain).numbers.Set({.next = "5999", .shown = "5999"});
    form.Text1.setText("1231");
    form.Text2.setText("760");
    form.Text3.setText("110");
    form.Text4.setText("54,000");
    form.Text5.setText("外壁補修");
    state.ResumeTiming();
    form.Command1_Click();
  }
  if (!desktop.Messages().empty() || form.Label12.Caption() != "6000") {
    state.SkipWithError(("the registration failed: " + desktop.LastMessage()).c_str());
  }
}
BENCHMARK(BM_RegisterEntry5999)->Unit(benchmark::kMillisecond);

void BM_RegisterTaxedEntry5999(benchmark::State& state) {
  RecordingDesktop desktop;
  App app(desktop);
  Form24& form = app.screen<Form24>();
  // As the menu does: no journal file yet.
  if (!form.Journal().Load().IsDone()) state.SkipWithError("the journal did not load");
  bench::FillJournal(form.MSFlexGrid1.Cells(), TaxedJournal(), 5998);
  for (auto _ : state) {
    state.PauseTiming();
    ClearRow(form.MSFlexGrid1, 5999);
    app.book(Book::Taxed).numbers.Set({.next = "5999", .shown = "5999"});
    form.Text1.setText("1231");
    form.Text2.setText("760");
    form.Text5.setText("110");
    form.Text3.setText("54,000");
    form.Text6.setText("外壁補修");
    state.ResumeTiming();
    form.Command2_Click();
  }
  if (!desktop.Messages().empty() || form.Label15.Caption() != "6000") {
    state.SkipWithError(("the registration failed: " + desktop.LastMessage()).c_str());
  }
}
BENCHMARK(BM_RegisterTaxedEntry5999)->Unit(benchmark::kMillisecond);

// What the edit guard adds to every store of a full journal: the draft of
// the book's data, one entry's row written in it, and the draft put in
// place (BookEdit), without the files.
void BM_EditGuardOverAFullJournal(benchmark::State& state) {
  BookState book(Book::Plain);
  bench::FillJournal(book.journal, PlainJournal(), 5998);
  int turn = 0;
  for (auto _ : state) {
    BookEdit edit(book);
    CellTable& journal = edit.Draft().journal;
    for (int col = 0; col < journal.Cols(); ++col) {
      journal.setTextMatrix(5999, col, std::to_string(++turn));
    }
    edit.PutInPlace();
  }
}
BENCHMARK(BM_EditGuardOverAFullJournal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
