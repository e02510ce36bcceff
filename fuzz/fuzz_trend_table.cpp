// The month-by-month profit and loss of a book whose files are the input
// (see support/fuzz_book.h), pressed on the book's state as its screen's
// quarter buttons press it, each quarter reading the months the table shows.
// Choice bit 1 presses the four quarters in order first; then the detail
// byte is four more presses, two bits each, naming the quarter.
//
// Checked: only the refusals of the LedgerError family escape; a quarter
// pressed while the months before it are not shown is refused and writes
// nothing; every month's totals are the lines they sum; every amount shown
// reads back; and once all twelve months are shown, each line's months add
// up to the year to date at the end of December, as the monthly profit and
// loss shows it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "statements/book_statements.h"
#include "statements/statement_parts.h"
#include "statements/statement_preparation.h"
#include "statements/trend_quarter.h"
#include "statements/trend_table.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

void Quarter(const FuzzBook& book, CellTable& table, int quarter) {
  const TrendMonthTexts shown = TrendMonthsShown(table, book.book());
  std::optional<Answer<CellTexts>> pressed;
  const auto press = [&] {
    pressed.emplace(TrendQuarterTableCells(book.state, StatementLineCodes(table), shown, quarter,
                                           book.Rate()));
  };
  if (!Computes("a quarter", press)) return;
  if ((!pressed->IsDone()) == EarlierMonthsShown(shown, quarter)) {
    Fail("a quarter is refused other than out of turn");
  }
  if (!pressed->IsDone()) return;
  WriteCells(table, **pressed);
  CheckReadsBack(**pressed, table, "a quarter");
  for (int i = 0; i < kMonthsPerQuarter; ++i) {
    CheckPLTotals(table, TrendMonthColumn(book.book(), FirstMonthOf(quarter) + i),
                  "a month of a quarter");
  }
}

// Each line's twelve months against the year to date at December's end.
void CheckTheYearAddsUp(const FuzzBook& book, const CellTable& table) {
  const TrendMonthTexts shown = TrendMonthsShown(table, book.book());
  for (const auto& line : shown) {
    for (const std::string& month : line) {
      if (!TryToInt32(month)) return;
    }
  }
  MonthlyPLCells december;
  const auto press = [&] {
    december = MonthlyPLMonthCells(book.state, StatementLineCodes(table), 12, book.Rate());
  };
  if (!Computes("December's year to date", press)) return;
  for (const CellText& cell : december.cells) {
    std::int64_t year = 0;
    for (const std::string& month : shown[static_cast<std::size_t>(cell.row - 1)]) {
      year += *TryToInt32(month);
    }
    if (year != ToInt32(cell.text)) {
      Fail("line " + std::to_string(cell.row) + "'s months do not add up to its year");
    }
  }
}

void Run(const BookInput& input) {
  const FuzzBook book(input);
  const int cols = TrendMonthColumn(book.book(), kMonthsInYear) + 3;
  CellTable table("MSFlexGrid1", kPLLineCount + 1, cols);
  PrepareStatementCells(table, book.plAccountText, TrendMonthColumns(book.book()));
  WriteTrendTableFrame(table, book.book());

  if ((input.choice & 2) != 0) {
    for (int quarter = kFirstQuarter; quarter <= kLastQuarter; ++quarter) {
      Quarter(book, table, quarter);
    }
  }
  for (int step = 0; step < 4; ++step) {
    Quarter(book, table, ((input.detail >> (2 * step)) & 3) + 1);
  }
  CheckTheYearAddsUp(book, table);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
