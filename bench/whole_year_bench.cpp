// The whole year's statements of a full book in a row, as the user works
// through them at the year's end: from the statements menu the annual profit
// and loss, the deduction and the balance sheet; the twelve monthly profit
// and loss statements, then the twelve month-end balance sheets; the four
// quarters of the month-by-month table. Each menu button loads the journal
// and the account files from the data folder as it does for the user.
#include <benchmark/benchmark.h>

#include <array>
#include <type_traits>

#include "app/app.h"
#include "app/book_screens.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/data_files.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "bench_journal.h"
#include "bench_books.h"
#include "support/recording_desktop.h"
#include "support/statement_screens.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

using PlainStatements = testing::PlainStatementScreens;
using TaxedStatements = testing::TaxedStatementScreens;

// Every statement of the year, each by the button the user presses.
template <typename S>
void YearOfStatements(App& app) {
  using Menu = typename S::Menu;
  using Monthly = typename S::MonthlyPL;
  using MonthEnd = typename S::MonthlySheet;
  using Trend = typename S::Trend;
  Menu& menu = app.screen<Menu>();

  menu.Command1.Click();
  auto& pl = app.screen<typename S::AnnualPL>();
  pl.Command1.Click();
  pl.List1.setListIndex(0);
  pl.List1_Click();
  app.screen<typename S::AnnualSheet>().Command1.Click();

  menu.Command2.Click();
  Monthly& monthly = app.screen<Monthly>();
  static constexpr std::array<CommandButton Monthly::*, 12> kMonths = {
      &Monthly::Command1, &Monthly::Command2,  &Monthly::Command3,  &Monthly::Command4,
      &Monthly::Command5, &Monthly::Command6,  &Monthly::Command7,  &Monthly::Command8,
      &Monthly::Command9, &Monthly::Command10, &Monthly::Command11, &Monthly::Command12};
  for (auto button : kMonths) (monthly.*button).Click();
  monthly.Command14.Click();
  MonthEnd& monthEnd = app.screen<MonthEnd>();
  static constexpr std::array<CommandButton MonthEnd::*, 12> kMonthEnds = {
      &MonthEnd::Command2,  &MonthEnd::Command3,  &MonthEnd::Command4,  &MonthEnd::Command5,
      &MonthEnd::Command6,  &MonthEnd::Command7,  &MonthEnd::Command8,  &MonthEnd::Command9,
      &MonthEnd::Command10, &MonthEnd::Command11, &MonthEnd::Command12, &MonthEnd::Command13};
  for (auto button : kMonthEnds) (monthEnd.*button).Click();

  menu.Command3.Click();
  Trend& trend = app.screen<Trend>();
  for (auto button : {&Trend::Command1, &Trend::Command4, &Trend::Command2, &Trend::Command5}) {
    (trend.*button).Click();
  }
}

// A book with its account tables and opening balances saved and a full
// journal of 5,999 lines stored in the data folder.
template <typename S>
void BM_WholeYearOfStatements(benchmark::State& state) {
  const Book book = std::is_same_v<S, PlainStatements> ? Book::Plain : Book::Taxed;
  RecordingDesktop desktop;
  App app(desktop);
  const BookParts& parts = PartsOf(book);
  bench::StoreAccountTables(app, book, bench::OpeningBalances::Filled);
  CellTable& journal = app.book(book).journal;
  bench::FillBalanceSheetYear(journal, parts.journal);
  SaveGridFile(journal, app.Path(parts.files.journal));

  for (auto _ : state) YearOfStatements<S>(app);
  if (!desktop.Messages().empty()) state.SkipWithError("a press was refused");
  state.SetLabel(bench::BookLabel(book));
}
BENCHMARK(BM_WholeYearOfStatements<PlainStatements>)
    ->Name("BM_WholeYearOfStatements/plain")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeYearOfStatements<TaxedStatements>)
    ->Name("BM_WholeYearOfStatements/taxed")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledgerdesk
