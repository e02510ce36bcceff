#pragma once

#include "app/app.h"
#include "books/book.h"
#include "platform/grid.h"
#include "statements/balance_sheet_layout.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// A press's inputs, gathered once before anything is computed, as plain
// values. Every gathering reads the rate first, where the book keeps tax
// (read anew, so a rate file it cannot use stops the press before the
// journal is read: FileError, NotANumberError, OutOfRangeError, see
// ReadTaxRate), then takes the current view of the book's journal grid; then
// what the statement reads of its own grid and of the book's tables.

// The profit and loss (annual or monthly): the codes of its lines.
StatementInputs GatherPLInputs(App& app, Book book, const Grid& statement);

// A balance sheet (year-end or month-end) laid out by `layout`: the codes of
// both sides, and the opening balances of the book's opening balance sheet
// as it stands.
StatementInputs GatherBalanceSheetInputs(App& app, Book book, const Grid& sheet,
                                         const BalanceSheetStatementLayout& layout);

// The month-by-month table: the codes of its lines and the months it shows
// (read beforehand, TrendMonthsShown, so that a quarter pressed out of turn
// is refused before anything else is read).
StatementInputs GatherTrendInputs(App& app, Book book, const Grid& table,
                                  const TrendMonthTexts& monthsShown);

// What the gatherings read of a table's cells, for the code that computes a
// statement without its screen (the benchmarks, the fuzz targets):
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
