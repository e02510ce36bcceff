#pragma once

// Every statement's and ledger's press as a function of the book's state
// (BookState) and of what its prepared statement holds (StatementsState: the
// codes of its lines or sides, the months it shows), the taxed book's rate read through `rate`
// where the press needs it. Each answers what its screen writes, or the
// refusal its screen shows instead, having changed nothing; what it cannot
// read (a rate file, a date or amount, a figure beyond 32 bits) it throws as
// the computations do (the LedgerError family). No screen need exist.

#include <string_view>

#include "books/book_state.h"
#include "common/answer.h"
#include "statements/ledger_listing.h"
#include "statements/statement_cells.h"
#include "statements/statement_inputs_of.h"
#include "statements/statements_state.h"
#include "statements/tax_ledger.h"

namespace ledgerdesk {

// The annual profit and loss's compute button: lines 1-21 of the amount
// column, the year's figures of the lines whose codes the statement holds.
CellTexts AnnualPLCells(const BookState& book, const PLCodes& lines, const RateReader& rate);

// The same, the codes of the lines as the book's prepared annual profit and
// loss holds them (StatementsState::annualPL).
CellTexts AnnualPLCells(const BookState& book, const StatementsState& statements,
                        const RateReader& rate);

// A click on the annual profit and loss's deduction list: lines 22 and 23
// of the amount column from line 21's text as the statement shows it
// (SpecialDeduction). Refused (kComputeFirstMessage) while line 21 holds no
// figure.
Answer<CellTexts> SpecialDeductionCells(Book book, std::string_view income,
                                           std::string_view choice);
// The same from the income the annual profit and loss shows
// (BookState::annualIncome).
Answer<CellTexts> SpecialDeductionCells(const BookState& book, std::string_view choice);

// The annual balance sheet's compute button: rows 1-25 of both balance
// columns of the sheet whose codes it holds, right row 24 the income the
// annual profit and loss shows (BookState::annualIncome, which its presses
// hand over: statement_presses.h), exactly. Refused
// (kStartWithPLMessage) while that is no figure.
Answer<CellTexts> AnnualBalanceSheetCells(const BookState& book,
                                             const BalanceSheetTexts& codes,
                                             const RateReader& rate);
// The same, the codes of both sides as the book's prepared annual balance
// sheet holds them (StatementsState::annualBalanceSheet).
Answer<CellTexts> AnnualBalanceSheetCells(const BookState& book,
                                             const StatementsState& statements,
                                             const RateReader& rate);

// A month button of the monthly profit and loss: lines 1-21 year to date at
// the month's end, and what it hands the balance sheet (MonthlyPLPress).
MonthlyPLCells MonthlyPLMonthCells(const BookState& book, const PLCodes& lines, int month,
                                   const RateReader& rate);
// The same, the codes of the lines as the book's prepared monthly profit and
// loss holds them (StatementsState::monthlyPL).
MonthlyPLCells MonthlyPLMonthCells(const BookState& book, const StatementsState& statements,
                                   int month, const RateReader& rate);
// A month button of the monthly balance sheet: rows 1-25 of both balance
// columns at the month's end, right row 24 the month's income as handed
// over. Refused (kPressTheComputedMonthMessage) while the month's income
// was not handed over.
Answer<CellTexts> MonthlyBalanceSheetCells(const BookState& book,
                                              const BalanceSheetTexts& codes, int month,
                                              const RateReader& rate);
// The same, the codes of both sides as the book's prepared monthly balance
// sheet holds them (StatementsState::monthlyBalanceSheet).
Answer<CellTexts> MonthlyBalanceSheetCells(const BookState& book,
                                              const StatementsState& statements, int month,
                                              const RateReader& rate);

// A quarter button of the month-by-month table: rows 1-21 of the quarter's
// three months, each month's own figure (ComputeTrendQuarter). Refused
// (kTrendOrderMessage) while an earlier month of a line summed from the
// journal is not shown.
Answer<CellTexts> TrendQuarterTableCells(const BookState& book, const PLCodes& lines,
                                            const TrendMonthTexts& shown, int quarter,
                                            const RateReader& rate);
// The same, the codes of the lines and the months shown as the book's
// month-by-month table holds them (StatementsState::trend).
Answer<CellTexts> TrendQuarterTableCells(const BookState& book,
                                            const StatementsState& statements, int quarter,
                                            const RateReader& rate);

// The ledger's list button: the ledger of the account whose code is typed
// (BuildAccountLedger over the book's journal, opening balance sheet and
// chart of accounts), the rate read only when a listed side is taxable.
LedgerListing AccountLedgerListing(const BookState& book, std::string_view code,
                                   const RateReader& rate);

// The taxed ledger's tax buttons (BuildTaxLedger); the rate is read first.
// A book that keeps no tax has no tax ledgers: a ProgrammingError.
LedgerListing TaxLedgerListing(const BookState& book, TaxLedger ledger, const RateReader& rate);

}  // namespace ledgerdesk
