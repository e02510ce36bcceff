#include "statements/statement_presses.h"

#include <utility>

#include "statements/pl_line_table.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {
namespace {

// A refusable press put in place unless it was refused.
std::optional<Refusal> PutInPlaceUnlessRefused(const Refusable<CellTexts>& cells,
                                               CellTable StatementsState::*statement,
                                               BookState& book, StatementsState& statements) {
  if (const Refusal* refusal = cells.Refused()) return *refusal;
  PutInPlace({.statement = statement, .cells = *cells, .handOver = {}}, book, statements);
  return std::nullopt;
}

}  // namespace

void PutInPlace(const StatementPress& press, BookState& book, StatementsState& statements) {
  WriteCells(statements.*press.statement, press.cells);
  if (press.handOver.annualIncome) book.annualIncome.Set(*press.handOver.annualIncome);
  if (const std::optional<MonthHandOver>& month = press.handOver.month) {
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

void PressAnnualPL(BookState& book, StatementsState& statements, const RateReader& rate) {
  PutInPlace(AnnualPLPress(book, statements, rate), book, statements);
}

std::optional<Refusal> PressSpecialDeduction(BookState& book, StatementsState& statements,
                                             std::string_view choice) {
  return PutInPlaceUnlessRefused(SpecialDeductionCells(book, choice), &StatementsState::annualPL,
                                 book, statements);
}

std::optional<Refusal> PressAnnualBalanceSheet(BookState& book, StatementsState& statements,
                                               const RateReader& rate) {
  return PutInPlaceUnlessRefused(AnnualBalanceSheetCells(book, statements, rate),
                                 &StatementsState::annualBalanceSheet, book, statements);
}

std::string PressMonthlyPL(BookState& book, StatementsState& statements, int month,
                           const RateReader& rate) {
  const MonthlyPLCells pl = MonthlyPLMonthCells(book, statements, month, rate);
  PutInPlace(MonthlyPLPress(pl), book, statements);
  return pl.monthLabel;
}

std::optional<Refusal> PressMonthlyBalanceSheet(BookState& book, StatementsState& statements,
                                                int month, const RateReader& rate) {
  return PutInPlaceUnlessRefused(MonthlyBalanceSheetCells(book, statements, month, rate),
                                 &StatementsState::monthlyBalanceSheet, book, statements);
}

std::optional<Refusal> PressTrendQuarter(BookState& book, StatementsState& statements,
                                         int quarter, const RateReader& rate) {
  return PutInPlaceUnlessRefused(TrendQuarterTableCells(book, statements, quarter, rate),
                                 &StatementsState::trend, book, statements);
}

}  // namespace ledgerdesk
