// The month-by-month profit and loss of a book whose files are the input
// (see support/fuzz_book.h), computed from plain values as its screen's
// quarter buttons compute it, each quarter reading the months the table
// shows. Choice bit 1 presses the four quarters in order first; then the
// detail byte is four more presses, two bits each, naming the quarter. A
// quarter pressed before the months before it are shown is refused, as its
// button refuses it.
//
// Checked: only the refusals of the LedgerError family escape; every month's
// totals are the lines they sum; every amount shown reads back; and once all
// twelve months are shown, each line's months add up to the year to date at
// the end of December, as the monthly profit and loss computes it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/number_text.h"
#include "statements/monthly_pl.h"
#include "statements/shared/statement_cells.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/statement_preparation.h"
#include "statements/trend_quarter.h"
#include "statements/trend_table.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

void Quarter(const FuzzBook& book, const StatementInputs& pressed, CellTable& table, int quarter) {
  const TrendMonthTexts shown = TrendMonthsShown(table, book.book);
  if (!EarlierMonthsShown(shown, quarter)) return;
  StatementInputs inputs = pressed;
  inputs.lineCodes = StatementLineCodes(table);
  inputs.monthsShown = shown;
  TrendQuarterFigures figures;
  if (!Computes("a quarter", [&] { figures = ComputeTrendQuarter(inputs, quarter); })) return;
  for (const PLColumn& month : figures.months) CheckPLTotals(month, "a month of a quarter");
  const CellTexts cells = TrendQuarterCells(book.book, figures);
  WriteCells(table, cells);
  CheckReadsBack(cells, table, "a quarter");
}

// Each line's twelve months against the year to date at December's end.
void CheckTheYearAddsUp(const FuzzBook& book, const StatementInputs& pressed,
                        const CellTable& table) {
  const TrendMonthTexts shown = TrendMonthsShown(table, book.book);
  for (const auto& line : shown) {
    for (const std::string& month : line) {
      if (!TryToInt32(month)) return;
    }
  }
  StatementInputs inputs = pressed;
  inputs.lineCodes = StatementLineCodes(table);
  PLColumn december{};
  if (!Computes("December's year to date", [&] { december = MonthlyPLFigures(inputs, 12); })) {
    return;
  }
  for (std::size_t line = 0; line < shown.size(); ++line) {
    std::int64_t year = 0;
    for (const std::string& month : shown[line]) year += *TryToInt32(month);
    if (year != december[line]) {
      Fail("line " + std::to_string(line + 1) + "'s months do not add up to its year");
    }
  }
}

void Run(const BookInput& input) {
  const FuzzBook book(input);
  const std::optional<StatementInputs> pressed = PressInputs(book);
  if (!pressed) return;
  const int cols = TrendMonthColumn(book.book, kMonthsInYear) + 3;
  CellTable table("MSFlexGrid1", kPLLineCount + 1, cols);
  PrepareStatementCells(table, book.plAccountText, TrendMonthColumns(book.book));
  WriteTrendTableFrame(table, book.book);

  if ((input.choice & 2) != 0) {
    for (int quarter = kFirstQuarter; quarter <= kLastQuarter; ++quarter) {
      Quarter(book, *pressed, table, quarter);
    }
  }
  for (int step = 0; step < 4; ++step) {
    Quarter(book, *pressed, table, ((input.detail >> (2 * step)) & 3) + 1);
  }
  CheckTheYearAddsUp(book, *pressed, table);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
