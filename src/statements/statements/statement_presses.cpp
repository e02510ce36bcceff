/*
 * Turns each statement button into one operation. The cells are worked out whole first, and then
 * PutInPlace writes them into the statement picked by a member pointer and copies any hand-over
 * into the book's state. Answering wraps every operation, so a throw before PutInPlace leaves both
 * states unchanged. PutInPlaceUnlessRefused does the same for computations that answer a refusal
 * instead of throwing. The ledger presses only return their listing and change no state.
 */
#include "statements/statement_presses.h"

#include <utility>

#include "platform/answering.h"
#include "statements/pl_line_table.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {
namespace {

// A press that may be refused, put in place unless it was.
Answer<> PutInPlaceUnlessRefused(const Answer<CellTexts>& cells,
                                 CellTable StatementsState::*statement, BookState& book,
                                 StatementsState& statements) {
  // A refusal is passed on with its own answer, and no cell or hand-over is written.
  if (!cells.IsDone()) return Answer<>::NotDone(cells);
  // These presses hand nothing over, so only their statement's cells change.
  PutInPlace({.statement = statement, .cells = *cells, .handOver = {}}, book, statements);
  return Answer<>::Done();
}

}  // namespace

void PutInPlace(const StatementPress& press, BookState& book, StatementsState& statements) {
  // press.statement chooses the member of this book's statements, for example
  // &StatementsState::annualPL, that the cells go into.
  WriteCells(statements.*press.statement, press.cells);
  if (press.handOver.annualIncome) book.annualIncome.Set(*press.handOver.annualIncome);
  if (const std::optional<MonthHandOver>& month = press.handOver.month) {
    // Only this month's income is replaced through With; the other months' stored incomes are
    // passed back to Set as they were.
    book.monthIncomes.Set(book.monthIncomes.Get().With(month->month, month->income));
    book.monthHint.Set(month->hint);
  }
}

const std::string& AnnualIncomeShown(const StatementsState& statements) {
  return statements.annualPL.TextMatrix(kPreDeductionIncomeLine,
                                        StatementPartsOf(statements.book).annualPL.amount);
}

StatementPress AnnualPLPress(const BookState& book, const StatementsState& statements,
                             const RateReader& rate) {
  StatementPress press{.statement = &StatementsState::annualPL,
                       .cells = AnnualPLCells(book, statements, rate),
                       .handOver = {}};
  const int amount = StatementPartsOf(book.book).annualPL.amount;
  for (const CellText& cell : press.cells) {
    if (cell.row == kPreDeductionIncomeLine && cell.col == amount) {
      press.handOver.annualIncome = cell.text;
    }
  }
  return press;
}

StatementPress MonthlyPLPress(const MonthlyPLCells& month) {
  return {.statement = &StatementsState::monthlyPL,
          .cells = month.cells,
          .handOver = {.annualIncome = std::nullopt,
                       .month = MonthHandOver{month.month, month.income, month.hint}}};
}

Answer<> PressAnnualPL(BookState& book, StatementsState& statements, const RateReader& rate) {
  // The press is worked out whole before anything is written, so a rate or journal read that
  // throws does so inside Answering with nothing changed.
  return Answering([&] { PutInPlace(AnnualPLPress(book, statements, rate), book, statements); });
}

Answer<> PressSpecialDeduction(BookState& book, StatementsState& statements,
                               std::string_view choice) {
  return Answering([&] {
    // The deduction takes no rate and may refuse; its hand-over is empty, so the stored annual
    // income stays as it is.
    return PutInPlaceUnlessRefused(SpecialDeductionCells(book, choice),
                                   &StatementsState::annualPL, book, statements);
  });
}

Answer<> PressAnnualBalanceSheet(BookState& book, StatementsState& statements,
                                 const RateReader& rate) {
  return Answering([&] {
    return PutInPlaceUnlessRefused(AnnualBalanceSheetCells(book, statements, rate),
                                   &StatementsState::annualBalanceSheet, book, statements);
  });
}

Answer<std::string> PressMonthlyPL(BookState& book, StatementsState& statements, int month,
                                   const RateReader& rate) {
  return Answering([&] {
    // The month's cells are computed before PutInPlace, so the label returned belongs to the month
    // just written.
    const MonthlyPLCells pl = MonthlyPLMonthCells(book, statements, month, rate);
    PutInPlace(MonthlyPLPress(pl), book, statements);
    return pl.monthLabel;
  });
}

Answer<> PressMonthlyBalanceSheet(BookState& book, StatementsState& statements, int month,
                                  const RateReader& rate) {
  return Answering([&] {
    return PutInPlaceUnlessRefused(MonthlyBalanceSheetCells(book, statements, month, rate),
                                   &StatementsState::monthlyBalanceSheet, book, statements);
  });
}

Answer<> PressTrendQuarter(BookState& book, StatementsState& statements, int quarter,
                           const RateReader& rate) {
  return Answering([&] {
    return PutInPlaceUnlessRefused(TrendQuarterTableCells(book, statements, quarter, rate),
                                   &StatementsState::trend, book, statements);
  });
}

Answer<LedgerListing> PressAccountLedger(const BookState& book, std::string_view code,
                                         const RateReader& rate) {
  // This press only reads the book; no statement and no hand-over changes.
  return Answering([&] { return AccountLedgerListing(book, code, rate); });
}

Answer<LedgerListing> PressTaxLedger(const BookState& book, TaxLedger ledger,
                                     const RateReader& rate) {
  return Answering([&] { return TaxLedgerListing(book, ledger, rate); });
}

}  // namespace ledgerdesk
