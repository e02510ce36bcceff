// The annual profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h), pressed on the book's state as their
// screens' buttons press them: the profit and loss, the blue-form deduction
// (choice bit 2 picks the second), then the balance sheet from the income
// the profit and loss handed over. Detail bit 0 asks for the balance sheet
// before the profit and loss as well, which must be refused.
//
// Checked: only the refusals of the LedgerError family escape; a balance
// sheet is refused exactly while no income was handed over, a deduction
// exactly while line 21 holds no figure; the totals are the lines and rows
// they sum; every amount shown reads back as a figure; the balance sheet
// shows the income exactly as handed over.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "books/account_tables.h"
#include "common/number_text.h"
#include "statements/annual_grids.h"
#include "statements/book_statements.h"
#include "statements/pl_line_table.h"
#include "statements/special_deduction.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

// The balance sheet's button.
void BalanceSheet(FuzzBook& book) {
  const AnnualBalanceSheetLayout& layout = StatementPartsOf(book.book()).annualBalanceSheet;
  CellTable sheet("MSFlexGrid1", kAnnualBalanceSheetRows, layout.Cols());
  PrepareBalanceSheet(book, sheet, layout);
  std::optional<Refusable<CellTexts>> pressed;
  const auto press = [&] {
    pressed.emplace(
        AnnualBalanceSheetCells(book.state, BalanceSheetCodes(sheet, layout), book.Rate()));
  };
  if (!Computes("the balance sheet", press)) return;
  const std::string& income = book.state.annualIncome.Get();
  if ((pressed->Refused() != nullptr) == TryToInt32(income).has_value()) {
    Fail("the balance sheet is refused other than while it has no income");
  }
  if (pressed->Refused()) return;
  WriteCells(sheet, **pressed);
  CheckReadsBack(**pressed, sheet, "the balance sheet");
  CheckBalanceSheetTotals(sheet, layout, "the balance sheet");
  if (sheet.TextMatrix(kPreDeductionIncomeRow, layout.right.amount) != income) {
    Fail("the balance sheet does not show the income as handed over");
  }
}

void Run(const BookInput& input) {
  FuzzBook book(input);
  const AnnualPLLayout& layout = StatementPartsOf(book.book()).annualPL;
  CellTable pl("MSFlexGrid1", kAnnualPLRows, layout.Cols());
  PreparePL(book, pl, layout.amount);
  HandOverAnnualIncome(book.state, pl);
  if ((input.detail & 1) != 0) BalanceSheet(book);

  CellTexts cells;
  const auto press = [&] {
    cells = AnnualPLCells(book.state, StatementLineCodes(pl), book.Rate());
  };
  if (!Computes("the profit and loss", press)) return;
  WriteCells(pl, cells);
  HandOverAnnualIncome(book.state, pl);
  CheckReadsBack(cells, pl, "the profit and loss");
  CheckPLTotals(pl, layout.amount, "the profit and loss");

  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, layout.amount);
  const std::string_view choice = (input.choice & 4) != 0 ? kDeduction100k : kDeduction650k;
  std::optional<Refusable<CellTexts>> deduction;
  if (Computes("the deduction",
               [&] { deduction.emplace(SpecialDeductionCells(book.book(), income, choice)); })) {
    if ((deduction->Refused() != nullptr) == TryToInt32(income).has_value()) {
      Fail("the deduction is refused other than while line 21 holds no figure");
    }
    if (!deduction->Refused()) WriteCells(pl, **deduction);
  }
  HandOverAnnualIncome(book.state, pl);
  BalanceSheet(book);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
