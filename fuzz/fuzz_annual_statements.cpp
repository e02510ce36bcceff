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
#include "statements/statement_presses.h"
#include "statements/statements_state.h"
#include "statements/pl_line_table.h"
#include "statements/special_deduction.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"
#include "support/fuzz_statements.h"

namespace ledgerdesk::fuzz {
namespace {

// The balance sheet's button, on the sheet prepared afresh.
void BalanceSheet(FuzzBook& book, StatementsState& statements) {
  const AnnualBalanceSheetLayout& layout = StatementPartsOf(book.book()).annualBalanceSheet;
  CellTable& sheet = statements.annualBalanceSheet;
  PrepareBalanceSheet(book, sheet, layout);
  std::optional<Answer<CellTexts>> pressed;
  const auto press = [&] {
    pressed.emplace(AnnualBalanceSheetCells(book.state, statements, book.Rate()));
  };
  if (!Computes("the balance sheet", press)) return;
  const std::string& income = book.state.annualIncome.Get();
  if ((!pressed->IsDone()) == TryToInt32(income).has_value()) {
    Fail("the balance sheet is refused other than while it has no income");
  }
  if (!pressed->IsDone()) return;
  PutInPlace({.statement = &StatementsState::annualBalanceSheet, .cells = **pressed, .handOver = {}},
             book.state, statements);
  CheckReadsBack(**pressed, sheet, "the balance sheet");
  CheckBalanceSheetTotals(sheet, layout, "the balance sheet");
  if (sheet.TextMatrix(kPreDeductionIncomeRow, layout.right.amount) != income) {
    Fail("the balance sheet does not show the income as handed over");
  }
}

// The book's income as the profit and loss's presses leave it: line 21 as
// shown.
void CheckHandedOver(const FuzzBook& book, const StatementsState& statements) {
  if (book.state.annualIncome.Get() != AnnualIncomeShown(statements)) {
    Fail("the income handed over is not line 21 as shown");
  }
}

void Run(const BookInput& input) {
  FuzzBook book(input);
  StatementsState statements(book.book());
  const AnnualPLLayout& layout = StatementPartsOf(book.book()).annualPL;
  CellTable& pl = statements.annualPL;
  PreparePL(book, pl, layout.amount);
  CheckHandedOver(book, statements);
  if ((input.detail & 1) != 0) BalanceSheet(book, statements);

  std::optional<StatementPress> pressed;
  const auto press = [&] { pressed = AnnualPLPress(book.state, statements, book.Rate()); };
  if (!Computes("the profit and loss", press)) return;
  PutInPlace(*pressed, book.state, statements);
  CheckHandedOver(book, statements);
  CheckReadsBack(pressed->cells, pl, "the profit and loss");
  CheckPLTotals(pl, layout.amount, "the profit and loss");

  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, layout.amount);
  const std::string_view choice = (input.choice & 4) != 0 ? kDeduction100k : kDeduction650k;
  const Answer<> deduction = PressSpecialDeduction(book.state, statements, choice);
  if (deduction.IsDone() != TryToInt32(income).has_value() ||
      deduction.Kind() == AnswerKind::Failed) {
    Fail("the deduction is refused other than while line 21 holds no figure");
  }
  CheckHandedOver(book, statements);
  BalanceSheet(book, statements);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
