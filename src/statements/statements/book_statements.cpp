/*
 * Turns a book's state into the cell texts of each statement and ledger press. Most presses come
 * in pairs: the overload taking StatementsState pulls the line codes, balance-sheet sides or shown
 * months out of the prepared statement and forwards them to the overload taking codes. That
 * overload gathers the inputs, computes the figures and places them in the columns that
 * StatementPartsOf gives for the book. The balance sheets rely on an income text that an earlier
 * profit and loss press stored in the book state. When that text is missing or unreadable, the
 * press is refused before any input is gathered.
 */
#include "statements/book_statements.h"

#include <string>

#include "books/account_chart.h"
#include "books/book_parts.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "statements/account_ledger.h"
#include "statements/annual_balance_sheet.h"
#include "statements/annual_pl.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/monthly_pl.h"
#include "statements/pl_line_table.h"
#include "statements/special_deduction.h"
#include "statements/statement_parts.h"
#include "statements/trend_quarter.h"

namespace ledgerdesk {
namespace {

// Grid rows of the annual profit and loss that SpecialDeductionCells writes, both in the amount
// column.
constexpr int kDeductionLine = 22;  // 青色申告特別控除額
constexpr int kTaxableLine = 23;    // 所得金額

}  // namespace

// There is no refusal path here: gathering reads the journal through the rate reader, and any
// error thrown by the computation passes straight to the caller.
CellTexts AnnualPLCells(const BookState& book, const PLCodes& lines, const RateReader& rate) {
  return PLColumnCells(AnnualPLFigures(GatherPLInputs(book, rate, lines)),
                       StatementPartsOf(book.book).annualPL.amount);
}

CellTexts AnnualPLCells(const BookState& book, const StatementsState& statements,
                        const RateReader& rate) {
  return AnnualPLCells(book, StatementLineCodes(statements.annualPL), rate);
}

Answer<CellTexts> SpecialDeductionCells(Book book, std::string_view income,
                                           std::string_view choice) {
  if (!TryToInt32(income)) return Answer<CellTexts>::Refused(std::string(kComputeFirstMessage));
  const DeductionLines lines = SpecialDeduction(income, choice);
  const int amountCol = StatementPartsOf(book).annualPL.amount;
  // Both texts come from one SpecialDeduction result, so the deduction and the income after it
  // always go in the same column.
  return Answer<CellTexts>::Done(CellTexts{{kDeductionLine, amountCol, lines.deduction},
                                           {kTaxableLine, amountCol, lines.income}});
}

Answer<CellTexts> SpecialDeductionCells(const BookState& book, std::string_view choice) {
  // The income passed on is the one stored by the last annual profit and loss press, not whatever
  // text the screen happens to show now.
  return SpecialDeductionCells(book.book, book.annualIncome.Get(), choice);
}

Answer<CellTexts> AnnualBalanceSheetCells(const BookState& book,
                                             const BalanceSheetTexts& codes,
                                             const RateReader& rate) {
  // The text is read once, so the same string gates the press, feeds the figures and is written
  // into the sheet; a second read could disagree with the first.
  const std::string income = book.annualIncome.Get();
  // The refusal comes before GatherBalanceSheetInputs, so a refused press never reads the journal
  // or the rate.
  if (!TryToInt32(income)) return Answer<CellTexts>::Refused(std::string(kStartWithPLMessage));
  const StatementInputs inputs = GatherBalanceSheetInputs(book, rate, codes);
  return Answer<CellTexts>::Done(
      BalanceSheetCells(book.book, AnnualBalanceSheetFigures(inputs, income),
                        StatementPartsOf(book.book).annualBalanceSheet, income));
}

Answer<CellTexts> AnnualBalanceSheetCells(const BookState& book,
                                             const StatementsState& statements,
                                             const RateReader& rate) {
  // The codes of both sides are paired with the book's annual balance-sheet parts, which also
  // decide where the cells go.
  return AnnualBalanceSheetCells(
      book,
      BalanceSheetCodes(statements.annualBalanceSheet,
                        StatementPartsOf(book.book).annualBalanceSheet),
      rate);
}

MonthlyPLCells MonthlyPLMonthCells(const BookState& book, const PLCodes& lines, int month,
                                   const RateReader& rate) {
  // The month is used twice: once to cut the year-to-date figures and once to choose the month's
  // place in the monthly layout.
  return MonthlyPLCellsOf(MonthlyPLFigures(GatherPLInputs(book, rate, lines), month),
                          StatementPartsOf(book.book).monthlyPL, month);
}

MonthlyPLCells MonthlyPLMonthCells(const BookState& book, const StatementsState& statements,
                                   int month, const RateReader& rate) {
  return MonthlyPLMonthCells(book, StatementLineCodes(statements.monthlyPL), month, rate);
}

Answer<CellTexts> MonthlyBalanceSheetCells(const BookState& book,
                                              const BalanceSheetTexts& codes, int month,
                                              const RateReader& rate) {
  // Of(month) stays empty until that month's profit and loss press has handed its income over. For
  // example, pressing month 5 before month 5 of the profit and loss gives a refusal.
  const std::optional<std::string>& income = book.monthIncomes.Get().Of(month);
  if (!income) {
    return Answer<CellTexts>::Refused(std::string(kPressTheComputedMonthMessage));
  }
  const StatementInputs inputs = GatherBalanceSheetInputs(book, rate, codes);
  return Answer<CellTexts>::Done(
      BalanceSheetCells(book.book, MonthlyBalanceSheetFigures(inputs, month, *income),
                        StatementPartsOf(book.book).monthlyBalanceSheet, *income));
}

Answer<CellTexts> MonthlyBalanceSheetCells(const BookState& book,
                                              const StatementsState& statements, int month,
                                              const RateReader& rate) {
  return MonthlyBalanceSheetCells(
      book,
      BalanceSheetCodes(statements.monthlyBalanceSheet,
                        StatementPartsOf(book.book).monthlyBalanceSheet),
      month, rate);
}

Answer<CellTexts> TrendQuarterTableCells(const BookState& book, const PLCodes& lines,
                                            const TrendMonthTexts& shown, int quarter,
                                            const RateReader& rate) {
  // The order check runs before any journal read, so pressing a later quarter first is refused
  // with no computation at all.
  if (!EarlierMonthsShown(shown, quarter)) {
    return Answer<CellTexts>::Refused(std::string(kTrendOrderMessage));
  }
  // The shown months go into the inputs, so a quarter can build on the figures that earlier
  // quarters already displayed.
  const StatementInputs inputs = GatherTrendInputs(book, rate, lines, shown);
  return Answer<CellTexts>::Done(
      TrendQuarterCells(book.book, ComputeTrendQuarter(inputs, quarter)));
}

Answer<CellTexts> TrendQuarterTableCells(const BookState& book,
                                            const StatementsState& statements, int quarter,
                                            const RateReader& rate) {
  // TrendMonthsShown needs the book as well as the table to tell which months are shown.
  return TrendQuarterTableCells(book, StatementLineCodes(statements.trend),
                                TrendMonthsShown(statements.trend, book.book), quarter, rate);
}

LedgerListing AccountLedgerListing(const BookState& book, std::string_view code,
                                   const RateReader& rate) {
  const BookParts& parts = PartsOf(book.book);
  // The chart is built from the opening balances and the profit and loss account tables, so the
  // ledger can name the accounts that either table defines.
  const AccountChart chart(book.book, book.tables.openingBalances, book.tables.plAccounts);
  const AccountLedgerSources sources{book.book,
                                     book.journal,
                                     parts.journal,
                                     book.tables.openingBalances,
                                     parts.openingBalances,
                                     chart,
                                     StatementPartsOf(book.book).ledger};
  // The rate reader itself is handed over, not its value, so the rate is read only if the build
  // needs it.
  return BuildAccountLedger(sources, code, rate);
}

LedgerListing TaxLedgerListing(const BookState& book, TaxLedger ledger, const RateReader& rate) {
  const BookParts& parts = PartsOf(book.book);
  // Only tax-keeping books have tax ledgers, so a call for any other book is a caller's error, not
  // a user's.
  if (!parts.keepsTax) throw ProgrammingError("a tax ledger of a book that keeps no tax");
  // rate() is evaluated as an argument, so the rate is read even when the journal holds no taxed
  // line.
  return BuildTaxLedger(ledger, book.journal, parts.journal, StatementPartsOf(book.book).ledger,
                        rate());
}

}  // namespace ledgerdesk
