// The monthly profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h), computed from plain values as their
// screens' month buttons compute them. The detail byte names two months, low
// and high nibble: the profit and loss's month, then the balance sheet's.
// Choice bit 2 takes the balance sheet of the profit and loss's month
// whatever the high nibble says, bit 3 computes the profit and loss of the
// balance sheet's month as well, first. A month whose profit and loss handed
// no income over is refused, as its button refuses it.
//
// Checked: only the refusals of the LedgerError family escape; the totals
// are the lines and rows they sum; every amount shown reads back as its
// figure; the income handed over is line 21 as shown, and the balance sheet
// shows it exactly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "common/number_text.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/monthly_pl.h"
#include "statements/pl_line_table.h"
#include "statements/shared/statement_cells.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

using HandedOver = std::array<std::optional<std::string>, kMonthsInYear>;

void ProfitAndLoss(const FuzzBook& book, const StatementInputs& pressed, int month,
                   HandedOver& incomes) {
  const MonthlyPLLayout& layout = StatementPartsOf(book.book).monthlyPL;
  CellTable pl("MSFlexGrid1", kPLLineCount + 1, static_cast<int>(layout.columns.size()));
  PreparePL(book, pl, layout.amount);
  StatementInputs inputs = pressed;
  inputs.lineCodes = StatementLineCodes(pl);
  PLColumn column{};
  if (!Computes("a month of the profit and loss",
                [&] { column = MonthlyPLFigures(inputs, month); })) {
    return;
  }
  CheckPLTotals(column, "a month of the profit and loss");
  const MonthlyPLCells cells = MonthlyPLCellsOf(column, layout, month);
  WriteCells(pl, cells.cells);
  CheckReadsBack(cells.cells, pl, "a month of the profit and loss");
  if (cells.income != pl.TextMatrix(kPreDeductionIncomeLine, layout.amount) ||
      ToInt32(cells.income) != column[kPreDeductionIncomeLine - 1]) {
    Fail("the income handed over is not line 21 as shown");
  }
  incomes[static_cast<std::size_t>(month - 1)] = cells.income;
}

void BalanceSheet(const FuzzBook& book, const StatementInputs& pressed, int month,
                  const HandedOver& incomes) {
  const std::optional<std::string>& income = incomes[static_cast<std::size_t>(month - 1)];
  if (!income) return;
  const MonthlyBalanceSheetLayout& layout = StatementPartsOf(book.book).monthlyBalanceSheet;
  CellTable sheet("MSFlexGrid1", kOpeningBalanceRows, layout.Cols());
  PrepareBalanceSheet(book, sheet, layout);
  StatementInputs inputs = pressed;
  inputs.sheetCodes = BalanceSheetCodes(sheet, layout);
  inputs.openingBalances =
      OpeningBalanceTexts(book.tables.openingBalances, PartsOf(book.book).openingBalances);
  BalanceSheetFigures figures;
  if (!Computes("a month of the balance sheet",
                [&] { figures = MonthlyBalanceSheetFigures(inputs, month, *income); })) {
    return;
  }
  CheckBalanceSheetTotals(figures, "a month of the balance sheet");
  const CellTexts cells = BalanceSheetCells(book.book, figures, layout, *income);
  WriteCells(sheet, cells);
  CheckReadsBack(cells, sheet, "a month of the balance sheet");
  if (sheet.TextMatrix(kPreDeductionIncomeRow, layout.right.amount) != *income) {
    Fail("the balance sheet does not show the income as handed over");
  }
}

void Run(const BookInput& input) {
  const FuzzBook book(input);
  const std::optional<StatementInputs> pressed = PressInputs(book);
  if (!pressed) return;
  const int plMonth = (input.detail & 0x0F) % kMonthsInYear + 1;
  const int sheetMonth =
      (input.choice & 4) != 0 ? plMonth : (input.detail >> 4) % kMonthsInYear + 1;
  HandedOver incomes;
  if ((input.choice & 8) != 0) ProfitAndLoss(book, *pressed, sheetMonth, incomes);
  ProfitAndLoss(book, *pressed, plMonth, incomes);
  BalanceSheet(book, *pressed, sheetMonth, incomes);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
