// The annual profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h), computed from plain values as their
// screens' buttons compute them: the profit and loss's figures, the blue-form
// deduction (choice bit 2 picks the second), then the balance sheet from the
// profit and loss's income as it stands. Detail bit 0 asks for the balance
// sheet before the profit and loss as well, which must be refused.
//
// Checked: only the refusals of the LedgerError family escape; the totals
// are the lines and rows they sum; every amount shown reads back as its
// figure; the balance sheet shows the income exactly as handed over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "books/book_parts.h"
#include "common/number_text.h"
#include "statements/annual_balance_sheet.h"
#include "statements/annual_grids.h"
#include "statements/annual_pl.h"
#include "statements/pl_line_table.h"
#include "statements/shared/statement_cells.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/special_deduction.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

constexpr int kDeductionLine = 22;
constexpr int kTaxableLine = 23;

// The balance sheet's button: refused while line 21 holds no figure.
void BalanceSheet(const FuzzBook& book, StatementInputs inputs, const CellTable& pl) {
  const StatementParts& parts = StatementPartsOf(book.book);
  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, parts.annualPL.amount);
  if (!TryToInt32(income)) return;
  CellTable sheet("MSFlexGrid1", kAnnualBalanceSheetRows, parts.annualBalanceSheet.Cols());
  PrepareBalanceSheet(book, sheet, parts.annualBalanceSheet);
  inputs.sheetCodes = BalanceSheetCodes(sheet, parts.annualBalanceSheet);
  inputs.openingBalances =
      OpeningBalanceTexts(book.tables.openingBalances, PartsOf(book.book).openingBalances);
  BalanceSheetFigures figures;
  const auto compute = [&] { figures = AnnualBalanceSheetFigures(inputs, income); };
  if (!Computes("the balance sheet", compute)) return;
  CheckBalanceSheetTotals(figures, "the balance sheet");
  const CellTexts cells = BalanceSheetCells(book.book, figures, parts.annualBalanceSheet, income);
  WriteCells(sheet, cells);
  CheckReadsBack(cells, sheet, "the balance sheet");
  if (sheet.TextMatrix(kPreDeductionIncomeRow, parts.annualBalanceSheet.right.amount) != income) {
    Fail("the balance sheet does not show the income as handed over");
  }
}

void Run(const BookInput& input) {
  const FuzzBook book(input);
  const std::optional<StatementInputs> pressed = PressInputs(book);
  if (!pressed) return;
  const AnnualPLLayout& layout = StatementPartsOf(book.book).annualPL;
  CellTable pl("MSFlexGrid1", kAnnualPLRows, layout.Cols());
  PreparePL(book, pl, layout.amount);
  if ((input.detail & 1) != 0) BalanceSheet(book, *pressed, pl);

  StatementInputs inputs = *pressed;
  inputs.lineCodes = StatementLineCodes(pl);
  PLColumn column{};
  if (!Computes("the profit and loss", [&] { column = AnnualPLFigures(inputs); })) return;
  CheckPLTotals(column, "the profit and loss");
  const CellTexts cells = PLColumnCells(column, layout.amount);
  WriteCells(pl, cells);
  CheckReadsBack(cells, pl, "the profit and loss");
  for (const CellText& cell : cells) {
    if (ToInt32(cell.text) != column[static_cast<std::size_t>(cell.row - 1)]) {
      Fail("the profit and loss shows another figure than it computed");
    }
  }

  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, layout.amount);
  DeductionLines deduction;
  const std::string item{(input.choice & 4) != 0 ? kDeduction100k : kDeduction650k};
  if (Computes("the deduction", [&] { deduction = SpecialDeduction(income, item); })) {
    pl.setTextMatrix(kDeductionLine, layout.amount, deduction.deduction);
    pl.setTextMatrix(kTaxableLine, layout.amount, deduction.income);
  }
  BalanceSheet(book, *pressed, pl);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
