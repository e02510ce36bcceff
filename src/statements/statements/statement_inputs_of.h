#pragma once

#include <functional>

#include "books/book.h"
#include "books/book_state.h"
#include "books/journal_layout.h"
#include "platform/cell_table.h"
#include "statements/balance_sheet_layout.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// The taxed book's rate as a press reads it: anew from its rate file
// (ReadTaxRate), so a rate file it cannot use stops the press (FileError,
// NotANumberError, OutOfRangeError, TaxRateNotSetError).
using RateReader = std::function<double()>;

// A press's inputs, gathered once from the book's state before anything is
// computed, as plain values. Every gathering reads the rate first, where the
// book keeps tax, so a rate file it cannot use stops the press before the
// journal is read; then takes the current view of the book's journal; then
// what the statement reads of its own lines and of the book's tables.

// The profit and loss (annual or monthly): the codes of its lines.
StatementInputs GatherPLInputs(const BookState& book, const RateReader& rate,
                               const PLCodes& lineCodes);

// A balance sheet (year-end or month-end): the codes of both sides, and the
// opening balances of the book's opening balance sheet as it stands.
StatementInputs GatherBalanceSheetInputs(const BookState& book, const RateReader& rate,
                                         const BalanceSheetTexts& sheetCodes);

// The month-by-month table: the codes of its lines and the months it shows.
StatementInputs GatherTrendInputs(const BookState& book, const RateReader& rate,
                                  const PLCodes& lineCodes, const TrendMonthTexts& monthsShown);

// What a statement's cells hold that its press reads, as plain texts:
// lines 1-24 of a statement's code column (column 0);
PLCodes StatementLineCodes(const CellTable& statement);
// the code columns of both sides of a balance sheet;
BalanceSheetTexts BalanceSheetCodes(const CellTable& sheet,
                                    const BalanceSheetStatementLayout& layout);
// the opening balances of both sides of an opening balance sheet;
BalanceSheetTexts OpeningBalanceTexts(const CellTable& opening,
                                      const OpeningBalanceLayout& layout);
// the months a book's month-by-month table shows.
TrendMonthTexts TrendMonthsShown(const CellTable& table, Book book);

}  // namespace ledgerdesk
