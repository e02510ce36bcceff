/*
 * Turns a book's state and a statement's cells into the plain StatementInputs that a press
 * computes from. Each Gather function starts from GatherBookInputs, which reads the rate only
 * where the book's parts say it keeps tax and then takes the current journal view. It then adds
 * only the part its own statement reads. The table readers copy cell texts one by one, and Index
 * turns each 1-based row, line or month into a 0-based array index.
 */
#include "statements/statement_inputs_of.h"

#include <cstddef>

#include "books/book_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

// Callers pass 1 or more: row 1 becomes index 0 and row 24 becomes index 23.
std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

// The rate, then the journal: what every press reads first.
StatementInputs GatherBookInputs(const BookState& book, const RateReader& rate) {
  const BookParts& parts = PartsOf(book.book);
  StatementInputs inputs;
  inputs.book = book.book;
  // For a book without tax the reader is never called, so the rate stays at its default of none
  // and a missing rate file cannot stop that book's press.
  if (parts.keepsTax) inputs.taxRate = rate();
  // The journal is taken only after the rate, so a rate read that throws stops the gathering
  // before any journal view is made.
  inputs.journal = CurrentJournalView(book.journal, parts.journal);
  return inputs;
}

// Account rows 1-24 of one column of each side.
BalanceSheetTexts SidesOf(const CellTable& cells, int leftCol, int rightCol) {
  BalanceSheetTexts texts;
  for (int row = 1; row <= kLastAccountRow; ++row) {
    texts.assets[Index(row)] = cells.TextMatrix(row, leftCol);
    texts.liabilities[Index(row)] = cells.TextMatrix(row, rightCol);
  }
  return texts;
}

}  // namespace

PLCodes StatementLineCodes(const CellTable& statement) {
  PLCodes codes;
  for (int row = 1; row <= kPLLineCount; ++row) codes[Index(row)] = statement.TextMatrix(row, 0);
  return codes;
}

BalanceSheetTexts BalanceSheetCodes(const CellTable& sheet,
                                    const BalanceSheetStatementLayout& layout) {
  return SidesOf(sheet, layout.left.code, layout.right.code);
}

BalanceSheetTexts OpeningBalanceTexts(const CellTable& opening,
                                      const OpeningBalanceLayout& layout) {
  return SidesOf(opening, layout.left.amount, layout.right.amount);
}

StatementInputs GatherPLInputs(const BookState& book, const RateReader& rate,
                               const PLCodes& lineCodes) {
  StatementInputs inputs = GatherBookInputs(book, rate);
  inputs.lineCodes = lineCodes;
  return inputs;
}

StatementInputs GatherBalanceSheetInputs(const BookState& book, const RateReader& rate,
                                         const BalanceSheetTexts& sheetCodes) {
  StatementInputs inputs = GatherBookInputs(book, rate);
  inputs.sheetCodes = sheetCodes;
  // The opening balances come from the book's own opening balance table, read through the book's
  // layout of its amount columns, not from the statement being pressed.
  inputs.openingBalances =
      OpeningBalanceTexts(book.tables.openingBalances, PartsOf(book.book).openingBalances);
  return inputs;
}

StatementInputs GatherTrendInputs(const BookState& book, const RateReader& rate,
                                  const PLCodes& lineCodes, const TrendMonthTexts& monthsShown) {
  StatementInputs inputs = GatherBookInputs(book, rate);
  inputs.lineCodes = lineCodes;
  inputs.monthsShown = monthsShown;
  return inputs;
}

TrendMonthTexts TrendMonthsShown(const CellTable& table, Book book) {
  TrendMonthTexts shown;
  for (int row = 1; row <= kComputedPLLines; ++row) {
    for (int month = 1; month <= kMonthsInYear; ++month) {
      // Which grid column holds a month depends on the book, so TrendMonthColumn maps each month
      // 1-12 to that book's column.
      shown[Index(row)][Index(month)] = table.TextMatrix(row, TrendMonthColumn(book, month));
    }
  }
  return shown;
}

}  // namespace ledgerdesk
