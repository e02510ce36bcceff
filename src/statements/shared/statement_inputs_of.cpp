/*
 * Collects what a statement press reads (the tax rate, the journal view, and the codes or amounts
 * in the grids) into one StatementInputs before any computing starts. Each public gatherer begins
 * with GatherBookInputs and adds what its own statement needs. The table readers copy the text of
 * the cells they need into fixed arrays, so the computation needs no grid.
 */
#include "statements/shared/statement_inputs_of.h"

#include <cstddef>

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

// Grid rows and months count from 1, with row 0 as the header, while the arrays count from 0: row
// 1 lands at index 0 and row 24 at index 23.
std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

// The rate, then the journal: what every press reads first.
StatementInputs GatherBookInputs(App& app, Book book) {
  const BookParts& parts = PartsOf(book);
  StatementInputs inputs;
  inputs.book = book;
  // A book that does not keep tax leaves taxRate at its default-constructed value.
  if (parts.keepsTax) inputs.taxRate = ReadTaxRate(app);
  inputs.journal = CurrentJournalView(app.book(book).journal, parts.journal);
  return inputs;
}

// Account rows 1-24 of one column of each side.
BalanceSheetTexts SidesOf(const CellTable& cells, int leftCol, int rightCol) {
  BalanceSheetTexts texts;
  // Row by row up to kLastAccountRow, the left column goes into assets and the right column into
  // liabilities.
  for (int row = 1; row <= kLastAccountRow; ++row) {
    texts.assets[Index(row)] = cells.TextMatrix(row, leftCol);
    texts.liabilities[Index(row)] = cells.TextMatrix(row, rightCol);
  }
  return texts;
}

}  // namespace

PLCodes StatementLineCodes(const CellTable& statement) {
  PLCodes codes;
  // Only rows 1 to kPLLineCount of column 0 are read; any rows below them are ignored.
  for (int row = 1; row <= kPLLineCount; ++row) codes[Index(row)] = statement.TextMatrix(row, 0);
  return codes;
}

BalanceSheetTexts BalanceSheetCodes(const CellTable& sheet,
                                    const BalanceSheetStatementLayout& layout) {
  return SidesOf(sheet, layout.left.code, layout.right.code);
}

BalanceSheetTexts OpeningBalanceTexts(const CellTable& opening,
                                      const OpeningBalanceLayout& layout) {
  // The same reader as for the codes, pointed at the amount columns of the opening balance table.
  return SidesOf(opening, layout.left.amount, layout.right.amount);
}

StatementInputs GatherPLInputs(App& app, Book book, const Grid& statement) {
  StatementInputs inputs = GatherBookInputs(app, book);
  inputs.lineCodes = StatementLineCodes(statement.Cells());
  return inputs;
}

StatementInputs GatherBalanceSheetInputs(App& app, Book book, const Grid& sheet,
                                         const BalanceSheetStatementLayout& layout) {
  StatementInputs inputs = GatherBookInputs(app, book);
  inputs.sheetCodes = BalanceSheetCodes(sheet.Cells(), layout);
  // The opening balances come from the book's own table rather than from the sheet on screen, so
  // they are whatever that table holds at the moment of the press.
  inputs.openingBalances =
      OpeningBalanceTexts(app.book(book).tables.openingBalances, PartsOf(book).openingBalances);
  return inputs;
}

StatementInputs GatherTrendInputs(App& app, Book book, const Grid& table,
                                  const TrendMonthTexts& monthsShown) {
  StatementInputs inputs = GatherBookInputs(app, book);
  inputs.lineCodes = StatementLineCodes(table.Cells());
  inputs.monthsShown = monthsShown;
  return inputs;
}

TrendMonthTexts TrendMonthsShown(const CellTable& table, Book book) {
  TrendMonthTexts shown;
  for (int row = 1; row <= kComputedPLLines; ++row) {
    for (int month = 1; month <= kMonthsInYear; ++month) {
      // TrendMonthColumn gives each month's column, which differs by book; rows run only to
      // kComputedPLLines.
      shown[Index(row)][Index(month)] = table.TextMatrix(row, TrendMonthColumn(book, month));
    }
  }
  return shown;
}

}  // namespace ledgerdesk
