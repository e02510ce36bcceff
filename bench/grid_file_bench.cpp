// Loading and saving a full journal of 5,999 entries, as a book menu and every
// registration do, and the conversions every statement pass makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench_journal.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "support/journal_builder.h"
#include "common/amount_format.h"
#include "platform/code_page.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "support/plain_values.h"

namespace ledgerdesk {
namespace {

// The folder of the files saved and loaded here, removed when the run ends:
// every run left one behind.
const std::filesystem::path& BenchFolder() {
  struct Folder {
    Folder() {
      std::string pattern =
          (std::filesystem::temp_directory_path() / "ledgerdesk-bench-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

void BM_SaveFullJournal(benchmark::State& state) {
  const JournalLayout& layout = state.range(0) == 0 ? PlainJournal() : TaxedJournal();
  Grid grid = testing::MakeJournalGrid(layout);
  bench::FillJournal(grid.Cells(), layout, kLastVoucherNo);
  const auto path = BenchFolder() / "save.txt";
  for (auto _ : state) SaveGridFile(grid, path);
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}
BENCHMARK(BM_SaveFullJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a save does before the disk: the file's text and its code page 932
// bytes. The rest of BM_SaveFullJournal is writing, flushing and renaming.
void BM_FullJournalFileBytes(benchmark::State& state) {
  const JournalLayout& layout = state.range(0) == 0 ? PlainJournal() : TaxedJournal();
  Grid grid = testing::MakeJournalGrid(layout);
  bench::FillJournal(grid.Cells(), layout, kLastVoucherNo);
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToCp932(GridFileText(grid.Cells())));
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}
BENCHMARK(BM_FullJournalFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadFullJournal(benchmark::State& state) {
  const JournalLayout& layout = state.range(0) == 0 ? PlainJournal() : TaxedJournal();
  Grid source = testing::MakeJournalGrid(layout);
  bench::FillJournal(source.Cells(), layout, kLastVoucherNo);
  const auto path = BenchFolder() / "load.txt";
  SaveGridFile(source, path);
  Grid grid = testing::MakeJournalGrid(layout);
  bool fresh = true;
  for (auto _ : state) {
    // Alternate between an empty and a full grid so every load really pastes.
    if (fresh) grid.Clear();
    fresh = !fresh;
    LoadGridFile(grid, path);
  }
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}
BENCHMARK(BM_LoadFullJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ToInt32(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ToInt32("1,234,567.5"));
}
BENCHMARK(BM_ToInt32);

void BM_AmountFormat(benchmark::State& state) {
  std::int64_t yen = 1234567;
  for (auto _ : state) benchmark::DoNotOptimize(AmountFormat(yen++));
}
BENCHMARK(BM_AmountFormat);

void BM_RunningSumOverJournalAmounts(benchmark::State& state) {
  for (auto _ : state) {
    RunningYenSum sum;
    for (int i = 0; i < 5999; ++i) testing::AddAmountText(sum, "10,800");
    benchmark::DoNotOptimize(sum.Value());
  }
}
BENCHMARK(BM_RunningSumOverJournalAmounts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
