// Loading and saving a full journal of 5,999 entries, as a book menu and every
// registration do, and the conversions every statement pass makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/amount_format.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "journal/journal_grid.h"
#include "setup/grid_file.h"

namespace ledgerdesk {
namespace {

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ledgerdesk-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Every entry row filled the way registration fills it.
void FillJournal(Grid& grid, const JournalLayout& layout) {
  for (int r = 1; r < grid.Rows(); ++r) {
    grid.setTextMatrix(r, layout.voucherNo, std::to_string(r));
    grid.setTextMatrix(r, layout.entryDate, std::to_string(101 + (r % 12) * 100));
    grid.setTextMatrix(r, layout.debitCode, "810");
    grid.setTextMatrix(r, layout.debitName, "修繕費");
    grid.setTextMatrix(r, layout.creditCode, "110");
    grid.setTextMatrix(r, layout.creditName, "普通預金");
    if (layout.debitTaxClass >= 0) {
      grid.setTextMatrix(r, layout.debitTaxClass, "課税");
      grid.setTextMatrix(r, layout.creditTaxClass, "不課税");
    }
    grid.setTextMatrix(r, layout.amount, AmountFormat(1000 + r * 37));
    grid.setTextMatrix(r, layout.description, "給湯器交換工事　第" + std::to_string(r) + "号室");
  }
}

void BM_SaveFullJournal(benchmark::State& state) {
  const JournalLayout& layout = state.range(0) == 0 ? PlainJournal() : TaxedJournal();
  Grid grid = MakeJournalGrid(layout);
  FillJournal(grid, layout);
  const auto path = BenchFolder() / "save.txt";
  for (auto _ : state) SaveGridFile(grid, path);
  state.SetLabel(state.range(0) == 0 ? "plain" : "taxed");
}
BENCHMARK(BM_SaveFullJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadFullJournal(benchmark::State& state) {
  const JournalLayout& layout = state.range(0) == 0 ? PlainJournal() : TaxedJournal();
  Grid source = MakeJournalGrid(layout);
  FillJournal(source, layout);
  const auto path = BenchFolder() / "load.txt";
  SaveGridFile(source, path);
  Grid grid = MakeJournalGrid(layout);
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
    for (int i = 0; i < 5999; ++i) sum.AddAmountText("10,800");
    benchmark::DoNotOptimize(sum.Value());
  }
}
BENCHMARK(BM_RunningSumOverJournalAmounts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
