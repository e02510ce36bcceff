// The statement core on a full taxed book (5,999 journal lines spread over
// the profit-and-loss and balance-sheet codes): building the journal view
// once per press, one side sum over it, a whole P&L column (21 lines, 34
// passes) from one view, and a balance sheet and a quarter computed from
// plain values alone.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "common/account_code.h"
#include "common/amount_format.h"
#include "books/journal_layout.h"
#include "controls/grid.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/side_sum.h"
#include "statements/statement_inputs.h"
#include "statements/trend_quarter.h"
#include "support/journal_builder.h"
#include "support/plain_values.h"

namespace ledgerdesk {
namespace {

constexpr int kEntries = kLastVoucherNo;  // 5,999
constexpr double kRate = 0.10;

// Rent and fees credited, expenses debited, against the bank and cash
// accounts; every fourth side is not taxable; dates run through the year.
void FillFullTaxedJournal(Grid& grid) {
  static constexpr std::array<const char*, 8> kIncome = {"700", "700", "700", "710",
                                                         "720", "700", "710", "700"};
  static constexpr std::array<const char*, 14> kExpense = {"740", "750", "760", "770", "780",
                                                           "790", "800", "810", "820", "830",
                                                           "840", "850", "860", "890"};
  const JournalLayout& layout = TaxedJournal();
  LayOutColumns(grid, layout.columns);
  for (int r = 1; r <= kEntries; ++r) {
    const bool income = r % 3 == 0;
    const std::string pl = income ? kIncome[static_cast<std::size_t>(r) % kIncome.size()]
                                  : kExpense[static_cast<std::size_t>(r) % kExpense.size()];
    const std::string bank = r % 2 == 0 ? "110" : "100";
    const std::string plClass = r % 4 == 0 ? "非課税" : "課税";
    testing::PostNamedLine(grid, Book::Taxed, r,
                           {.date = std::to_string(101 + (r % 12) * 100 + r % 28),
                            .debit = income ? bank : pl,
                            .credit = income ? pl : bank,
                            .amount = AmountFormat(1000 + (r * 7919) % 250000),
                            .debitClass = income ? "不課税" : plClass,
                            .creditClass = income ? plClass : "不課税",
                            .debitName = "科目",
                            .creditName = "科目",
                            .description = "家賃入金　第" + std::to_string(r) + "号室"});
  }
}

const Grid& Journal() {
  static const Grid& journal = []() -> const Grid& {
    static Grid grid = testing::MakeJournalGrid(TaxedJournal());
    FillFullTaxedJournal(grid);
    return grid;
  }();
  return journal;
}

void BM_BuildJournalView(benchmark::State& state) {
  for (auto _ : state) {
    JournalView view(Journal().Cells(), TaxedJournal());
    benchmark::DoNotOptimize(view.Entries().data());
  }
}
BENCHMARK(BM_BuildJournalView)->Unit(benchmark::kMicrosecond);

void BM_OneSideSum(benchmark::State& state) {
  const JournalView view(Journal().Cells(), TaxedJournal());
  for (auto _ : state) {
    benchmark::DoNotOptimize(SumSide(view, {JournalSide::Credit, "700", 1231, NetOfTaxAt(kRate)}));
  }
}
BENCHMARK(BM_OneSideSum)->Unit(benchmark::kMicrosecond);

void BM_PLColumnFromOneView(benchmark::State& state) {
  const JournalView view(Journal().Cells(), TaxedJournal());
  const PLCodes codes = testing::StandardPLCodes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputePLColumn(view, codes, 1231, kRate));
  }
}
BENCHMARK(BM_PLColumnFromOneView)->Unit(benchmark::kMicrosecond);

// What one press costs: the view and the column together.
void BM_PLColumnPress(benchmark::State& state) {
  const PLCodes codes = testing::StandardPLCodes();
  for (auto _ : state) {
    const JournalView view(Journal().Cells(), TaxedJournal());
    benchmark::DoNotOptimize(ComputePLColumn(view, codes, kWholeYear, kRate));
  }
}
BENCHMARK(BM_PLColumnPress)->Unit(benchmark::kMicrosecond);

// The inputs a press of a taxed statement gathers, as plain values: the
// journal's view, the rate, the lines' and both sides' codes and the opening
// balances.
StatementInputs TaxedInputs() {
  StatementInputs inputs;
  inputs.book = Book::Taxed;
  inputs.journal = std::make_shared<const JournalView>(Journal().Cells(), TaxedJournal());
  inputs.taxRate = kRate;
  inputs.lineCodes = testing::StandardPLCodes();
  for (int row = 1; row <= kLastAccountRow; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    inputs.sheetCodes.assets[index] = AccountCodeOfRow(AccountTable::BalanceSheetLeft, row);
    inputs.sheetCodes.liabilities[index] = AccountCodeOfRow(AccountTable::BalanceSheetRight, row);
    inputs.openingBalances.assets[index] = "1,000,000";
    inputs.openingBalances.liabilities[index] = "1,000,000";
  }
  return inputs;
}

// The computations alone, from plain values, without any grid or screen.
void BM_BalanceSheetFromPlainValues(benchmark::State& state) {
  const StatementInputs inputs = TaxedInputs();
  for (auto _ : state) benchmark::DoNotOptimize(MonthlyBalanceSheetFigures(inputs, 12, "0"));
}
BENCHMARK(BM_BalanceSheetFromPlainValues)->Unit(benchmark::kMicrosecond);

void BM_TrendQuarterFromPlainValues(benchmark::State& state) {
  const StatementInputs inputs = TaxedInputs();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTrendQuarter(inputs, kFirstQuarter));
}
BENCHMARK(BM_TrendQuarterFromPlainValues)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ledgerdesk
