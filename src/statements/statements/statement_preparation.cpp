/*
 * Fills a book's statements from its saved account files before a screen shows them. Inside
 * Answering, each preparation reads every file it needs before changing any cell, so a read that
 * throws leaves every statement as it was. Only then does Prepare paste each text under one bulk
 * change and empty the named amount columns. The monthly preparation picks the columns to empty by
 * who called it, and on the way back it skips any statement whose file is missing.
 */
#include "statements/statement_preparation.h"

#include <optional>
#include <string>

#include "books/grid_file.h"
#include "platform/answering.h"
#include "platform/text_file.h"
#include "statements/statement_parts.h"
#include "statements/statement_presses.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

// The account file's text, or nothing where the way back leaves the
// statement of a missing file exactly as it is.
std::optional<std::string> ReadFor(const std::filesystem::path& file, MonthlyPreparer by) {
  // Only the way back accepts a missing file; from the menu ReadText is reached and fails for it.
  if (by == MonthlyPreparer::BalanceSheetReturn && !FileExists(file)) return {};
  return ReadText(file);
}

// PrepareStatementCells as one bulk change of the statement.
void Prepare(CellTable& statement, std::string_view accountFileText,
             const std::vector<int>& amountColumns) {
  // The guard covers both the paste and the emptying, so whoever shows the statement hears of one
  // change.
  const CellTable::BulkChange quiet(statement);
  PrepareStatementCells(statement, accountFileText, amountColumns);
}

}  // namespace

void PrepareStatementCells(CellTable& statement, std::string_view accountFileText,
                           const std::vector<int>& amountColumns) {
  // A wrong column is the caller's mistake; the table reports it before any
  // cell changes.
  for (int col : amountColumns) static_cast<void>(statement.TextMatrix(0, col));
  PasteGridFileText(statement, accountFileText);
  // Row 0 is never emptied; only the data rows, from 1 to the last row, lose their amounts.
  for (int col : amountColumns) {
    for (int row = 1; row < statement.Rows(); ++row) statement.setTextMatrix(row, col, "");
  }
}

Answer<> PrepareAnnualStatementCells(BookState& book, StatementsState& statements,
                                     const AccountFilePaths& files) {
  return Answering([&] {
    const StatementParts& parts = StatementPartsOf(statements.book);
    const std::string plText = ReadText(files.plAccounts);
    const std::string balanceText = ReadText(files.openingBalances);
    Prepare(statements.annualPL, plText, {parts.annualPL.amount});
    Prepare(statements.annualBalanceSheet, balanceText,
            {parts.annualBalanceSheet.left.amount, parts.annualBalanceSheet.right.amount});
    // The income is read back from the statement after its amount column was emptied, so the
    // book's state holds exactly what that cell now shows.
    book.annualIncome.Set(AnnualIncomeShown(statements));
  });
}

Answer<MonthlyPrepared> PrepareMonthlyStatementCells(StatementsState& statements,
                                                     const AccountFilePaths& files,
                                                     MonthlyPreparer by) {
  return Answering([&] {
    const StatementParts& parts = StatementPartsOf(statements.book);
    const std::optional<std::string> plText = ReadFor(files.plAccounts, by);
    const std::optional<std::string> balanceText = ReadFor(files.openingBalances, by);
    std::vector<int> plAmounts;
    // From the menu, a book whose parts keep the monthly amounts (the plain book) passes no
    // column, so the month last computed stays. The way back, and a book that does not keep them,
    // empty the amount column.
    if (by == MonthlyPreparer::BalanceSheetReturn || !parts.menuKeepsMonthlyAmounts) {
      plAmounts = {parts.monthlyPL.amount};
    }
    const MonthlyBalanceSheetLayout& sheet = parts.monthlyBalanceSheet;
    if (plText) Prepare(statements.monthlyPL, *plText, plAmounts);
    if (balanceText) {
      Prepare(statements.monthlyBalanceSheet, *balanceText,
              {sheet.left.amount, sheet.right.amount});
    }
    // Tells the caller which statements were pasted; a flag is false only where the way back found
    // that file missing.
    return MonthlyPrepared{.pl = plText.has_value(), .balanceSheet = balanceText.has_value()};
  });
}

Answer<> PrepareTrendStatementCells(StatementsState& statements,
                                    const std::filesystem::path& plAccounts) {
  return Answering([&] {
    const std::string plText = ReadText(plAccounts);
    // The bulk change is taken here rather than through Prepare, so that WriteTrendTableFrame
    // falls inside the same single change as the paste.
    const CellTable::BulkChange quiet(statements.trend);
    PrepareStatementCells(statements.trend, plText, TrendMonthColumns(statements.book));
    WriteTrendTableFrame(statements.trend, statements.book);
  });
}

void ClearTrendTable(StatementsState& statements) { statements.trend.Clear(); }

}  // namespace ledgerdesk
