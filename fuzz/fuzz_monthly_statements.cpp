// The monthly profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h), pressed on the book's state as their
// screens' month buttons press them. The detail byte names two months, low
// and high nibble: the profit and loss's month, then the balance sheet's.
// Choice bit 2 takes the balance sheet of the profit and loss's month
// whatever the high nibble says, bit 3 presses the profit and loss of the
// balance sheet's month as well, first.
//
// Checked: only the refusals of the LedgerError family escape; a balance
// sheet is refused exactly while its month's income was not handed over;
// the totals are the lines and rows they sum; every amount shown reads back
// as a figure; the income handed over is line 21 as shown, and the balance
// sheet shows it exactly.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "books/account_tables.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/statements_state.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/monthly_pl.h"
#include "statements/pl_line_table.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

// A month button of the profit and loss, on the statement prepared afresh.
void ProfitAndLoss(FuzzBook& book, StatementsState& statements, int month) {
  const MonthlyPLLayout& layout = StatementPartsOf(book.book()).monthlyPL;
  CellTable& pl = statements.monthlyPL;
  PreparePL(book, pl, layout.amount);
  MonthlyPLCells pressed;
  const auto press = [&] {
    pressed = MonthlyPLMonthCells(book.state, statements, month, book.Rate());
  };
  if (!Computes("a month of the profit and loss", press)) return;
  PutInPlace(MonthlyPLPress(pressed), book.state, statements);
  CheckReadsBack(pressed.cells, pl, "a month of the profit and loss");
  CheckPLTotals(pl, layout.amount, "a month of the profit and loss");
  const std::string& shown = pl.TextMatrix(kPreDeductionIncomeLine, layout.amount);
  if (pressed.month != month || book.state.monthIncomes.Get().Of(month) != shown) {
    Fail("the income handed over is not line 21 as shown");
  }
}

// A month button of the balance sheet, on the sheet prepared afresh.
void BalanceSheet(FuzzBook& book, StatementsState& statements, int month) {
  const MonthlyBalanceSheetLayout& layout = StatementPartsOf(book.book()).monthlyBalanceSheet;
  CellTable& sheet = statements.monthlyBalanceSheet;
  PrepareBalanceSheet(book, sheet, layout);
  std::optional<Answer<CellTexts>> pressed;
  const auto press = [&] {
    pressed.emplace(MonthlyBalanceSheetCells(book.state, statements, month, book.Rate()));
  };
  if (!Computes("a month of the balance sheet", press)) return;
  const std::optional<std::string>& income = book.state.monthIncomes.Get().Of(month);
  if ((!pressed->IsDone()) == income.has_value()) {
    Fail("a month of the balance sheet is refused other than while its income is missing");
  }
  if (!pressed->IsDone()) return;
  PutInPlace(
      {.statement = &StatementsState::monthlyBalanceSheet, .cells = **pressed, .handOver = {}},
      book.state, statements);
  CheckReadsBack(**pressed, sheet, "a month of the balance sheet");
  CheckBalanceSheetTotals(sheet, layout, "a month of the balance sheet");
  if (sheet.TextMatrix(kPreDeductionIncomeRow, layout.right.amount) != *income) {
    Fail("the balance sheet does not show the income as handed over");
  }
}

void Run(const BookInput& input) {
  FuzzBook book(input);
  StatementsState statements(book.book());
  const int plMonth = (input.detail & 0x0F) % kMonthsInYear + 1;
  const int sheetMonth =
      (input.choice & 4) != 0 ? plMonth : (input.detail >> 4) % kMonthsInYear + 1;
  if ((input.choice & 8) != 0) ProfitAndLoss(book, statements, sheetMonth);
  ProfitAndLoss(book, statements, plMonth);
  BalanceSheet(book, statements, sheetMonth);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
