// Every statement's and ledger's press as a function of a full book's state
// (statements/book_statements.h: 5,999 journal lines, opening balances on
// every account row), without any screen: what each compute button, month
// button, quarter button and ledger button of both books computes, the rate
// given rather than read from its file.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench_books.h"
#include "bench_journal.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/book_state.h"
#include "common/account_code.h"
#include "statements/book_statements.h"
#include "statements/trend_table.h"
#include "support/plain_values.h"

namespace ledgerdesk {
namespace {

double TenPercent() { return 0.10; }

// A full book's state: a landlord's year over every balance-sheet row and the
// income and expense codes, and an opening balance on every account row.
class FullBookState {
 public:
  explicit FullBookState(Book book) : state_(book) {
    const BookParts& parts = PartsOf(book);
    bench::FillBalanceSheetYear(state_.journal, parts.journal);
    for (int row = 1; row <= kLastAccountRow; ++row) {
      const auto index = static_cast<std::size_t>(row - 1);
      codes_.assets[index] = AccountCodeOfRow(AccountTable::BalanceSheetLeft, row);
      codes_.liabilities[index] = AccountCodeOfRow(AccountTable::BalanceSheetRight, row);
      state_.tables.openingBalances.setTextMatrix(row, parts.openingBalances.left.amount,
                                                  "1,000,000");
      state_.tables.openingBalances.setTextMatrix(row, parts.openingBalances.right.amount,
                                                  "500,000");
    }
    state_.annualIncome.Set("1,234,567");
    for (int month = 1; month <= kMonthsInYear; ++month) {
      state_.monthIncomes.Set(state_.monthIncomes.Get().With(month, "1,234,567"));
    }
  }

  BookState& State() { return state_; }
  const BalanceSheetTexts& SheetCodes() const { return codes_; }

 private:
  BookState state_;
  BalanceSheetTexts codes_{};
};

Book BookOf(const benchmark::State& state) { return bench::BookOfArgument(state.range(0)); }

void BM_AnnualPLCells(benchmark::State& state) {
  FullBookState book(BookOf(state));
  const PLCodes lines = testing::StandardPLCodes();
  for (auto _ : state) benchmark::DoNotOptimize(AnnualPLCells(book.State(), lines, TenPercent));
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_AnnualPLCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AnnualBalanceSheetCells(benchmark::State& state) {
  FullBookState book(BookOf(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnnualBalanceSheetCells(book.State(), book.SheetCodes(), TenPercent));
  }
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_AnnualBalanceSheetCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A month of the profit and loss: June, and December.
void BM_MonthlyPLMonthCells(benchmark::State& state) {
  FullBookState book(BookOf(state));
  const PLCodes lines = testing::StandardPLCodes();
  const int month = static_cast<int>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonthlyPLMonthCells(book.State(), lines, month, TenPercent));
  }
  state.SetLabel(std::string(bench::BookLabel(BookOf(state))) + " month " +
                 std::to_string(month));
}
BENCHMARK(BM_MonthlyPLMonthCells)->ArgsProduct({{0, 1}, {6, 12}})->Unit(benchmark::kMillisecond);

void BM_MonthlyBalanceSheetCells(benchmark::State& state) {
  FullBookState book(BookOf(state));
  const int month = static_cast<int>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        MonthlyBalanceSheetCells(book.State(), book.SheetCodes(), month, TenPercent));
  }
  state.SetLabel(std::string(bench::BookLabel(BookOf(state))) + " month " +
                 std::to_string(month));
}
BENCHMARK(BM_MonthlyBalanceSheetCells)
    ->ArgsProduct({{0, 1}, {6, 12}})
    ->Unit(benchmark::kMillisecond);

// A quarter of the month-by-month table, the months before it shown.
void BM_TrendQuarterTableCells(benchmark::State& state) {
  FullBookState book(BookOf(state));
  const PLCodes lines = testing::StandardPLCodes();
  const int quarter = static_cast<int>(state.range(1));
  TrendMonthTexts shown{};
  for (int earlier = 1; earlier < quarter; ++earlier) {
    const Answer<CellTexts> cells =
        TrendQuarterTableCells(book.State(), lines, shown, earlier, TenPercent);
    for (const CellText& cell : *cells) {
      for (int month = 1; month <= kMonthsInYear; ++month) {
        if (TrendMonthColumn(BookOf(state), month) == cell.col) {
          shown[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(month - 1)] =
              cell.text;
        }
      }
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TrendQuarterTableCells(book.State(), lines, shown, quarter, TenPercent));
  }
  state.SetLabel(std::string(bench::BookLabel(BookOf(state))) + " quarter " +
                 std::to_string(quarter));
}
BENCHMARK(BM_TrendQuarterTableCells)
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

// The ledger of the bank account, on most lines of the year.
void BM_AccountLedgerListing(benchmark::State& state) {
  FullBookState book(BookOf(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(AccountLedgerListing(book.State(), "110", TenPercent));
  }
  state.SetLabel(bench::BookLabel(BookOf(state)));
}
BENCHMARK(BM_AccountLedgerListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TaxLedgerListing(benchmark::State& state) {
  FullBookState book(Book::Taxed);
  const TaxLedger ledger = state.range(0) == 0 ? TaxLedger::InputTax : TaxLedger::OutputTax;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TaxLedgerListing(book.State(), ledger, TenPercent));
  }
  state.SetLabel(state.range(0) == 0 ? "仮払消費税" : "仮受消費税");
}
BENCHMARK(BM_TaxLedgerListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
