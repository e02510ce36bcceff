#pragma once

// Every press of a statement or a ledger as one operation on the book's
// state, answering in the one shape of common/answer.h: the press is worked
// out whole from the state (book_statements.h), then put in place
// (PutInPlace): the cells into the book's statement (StatementsState) and
// what it hands to another statement into the book's state (BookState). A
// press refused in its own words, or one that meets what it cannot read (a
// rate file, a date or amount, a figure beyond 32 bits: the input error's
// words; a taxed rate that cannot be used: where it is set), changes
// nothing. The screens call the operation and show what it answers; the
// tests and the fuzz targets call the same operations, so nothing repeats
// the hand-overs.

#include <optional>
#include <string>
#include <string_view>

#include "books/book_state.h"
#include "common/answer.h"
#include "platform/cell_table.h"
#include "statements/book_statements.h"
#include "statements/statement_cells.h"
#include "statements/statement_inputs_of.h"
#include "statements/statements_state.h"

namespace ledgerdesk {

// A month of the monthly profit and loss handed to the monthly balance
// sheet: line 21 as shown, and the hint naming the month to press there.
struct MonthHandOver {
  int month = 0;
  std::string income;
  std::string hint;
};

// What a press hands to another statement through the book's state.
struct HandOver {
  // Line 21 of the annual profit and loss as the press leaves it shown: the
  // income the annual balance sheet and the deduction take
  // (BookState::annualIncome).
  std::optional<std::string> annualIncome;
  // A month of the monthly profit and loss (BookState::monthIncomes,
  // BookState::monthHint).
  std::optional<MonthHandOver> month;
};

// What a press answers: the cells it writes over one of the book's
// statements, and what it hands over.
struct StatementPress {
  CellTable StatementsState::*statement = nullptr;
  CellTexts cells;
  HandOver handOver;
};

// The one way a press changes the state: its cells into its statement, then
// its hand-over into the book's state. Nothing here can fail.
void PutInPlace(const StatementPress& press, BookState& book, StatementsState& statements);

// Line 21 of the annual profit and loss as the book's statement shows it.
const std::string& AnnualIncomeShown(const StatementsState& statements);

// The annual profit and loss's compute button as a press: lines 1-21, and
// line 21 handed over.
StatementPress AnnualPLPress(const BookState& book, const StatementsState& statements,
                             const RateReader& rate);

// A month button of the monthly profit and loss as a press: the month's
// cells and its hand-over.
StatementPress MonthlyPLPress(const MonthlyPLCells& month);

// The operations, one per button, each put in place only once worked out
// whole.

// The annual profit and loss's compute button (AnnualPLCells).
Answer<> PressAnnualPL(BookState& book, StatementsState& statements, const RateReader& rate);

// A click on the annual profit and loss's deduction list
// (SpecialDeductionCells): lines 22 and 23; line 21 stays as it is.
Answer<> PressSpecialDeduction(BookState& book, StatementsState& statements,
                               std::string_view choice);

// The annual balance sheet's compute button (AnnualBalanceSheetCells).
Answer<> PressAnnualBalanceSheet(BookState& book, StatementsState& statements,
                                 const RateReader& rate);

// A month button of the monthly profit and loss (MonthlyPLMonthCells): done
// with the month label its screen shows.
Answer<std::string> PressMonthlyPL(BookState& book, StatementsState& statements, int month,
                                   const RateReader& rate);

// A month button of the monthly balance sheet (MonthlyBalanceSheetCells).
Answer<> PressMonthlyBalanceSheet(BookState& book, StatementsState& statements, int month,
                                  const RateReader& rate);

// A quarter button of the month-by-month table (TrendQuarterTableCells).
Answer<> PressTrendQuarter(BookState& book, StatementsState& statements, int quarter,
                           const RateReader& rate);

// The ledger's list button (AccountLedgerListing) and the taxed ledger's tax
// buttons (TaxLedgerListing): the listing, which the ledger screen shows.
Answer<LedgerListing> PressAccountLedger(const BookState& book, std::string_view code,
                                         const RateReader& rate);
Answer<LedgerListing> PressTaxLedger(const BookState& book, TaxLedger ledger,
                                     const RateReader& rate);

}  // namespace ledgerdesk
