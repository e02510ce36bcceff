#pragma once

// A book's state built from a few journal lines, for the tests that press
// statements and ledgers as functions of it (statements/book_statements.h,
// statements/statement_presses.h) without any App or screen.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/book_state.h"
#include "books/tax_rate_file.h"
#include "common/account_code.h"
#include "common/errors.h"
#include "statements/statement_cells.h"
#include "statements/statement_inputs_of.h"
#include "statements/statement_parts.h"
#include "statements/statements_state.h"
#include "support/journal_builder.h"
#include "support/plain_values.h"

namespace ledgerdesk::testing {

// The rate as a rate file holding `text` gives it to every press ("8" is
// 8 %); a text it cannot use is refused as that file would be.
inline RateReader RateFile(std::string text) {
  return [text = std::move(text)] { return TaxRateOfText(text, "data03zei.txt"); };
}

// A rate no press may read: the plain book's statements read none, nor a
// taxed ledger that lists no taxable side.
inline RateReader NoRate() {
  return []() -> double { throw ProgrammingError("the rate was read"); };
}

// The codes of a balance sheet prepared from the default opening balance
// sheet: row r of each side holds its account's code.
inline BalanceSheetTexts DefaultSheetCodes() {
  BalanceSheetTexts codes;
  for (int row = 1; row <= kLastAccountRow; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    codes.assets[index] = AccountCodeOfRow(AccountTable::BalanceSheetLeft, row);
    codes.liabilities[index] = AccountCodeOfRow(AccountTable::BalanceSheetRight, row);
  }
  return codes;
}

// A book's statements as the statements menus prepare them from a freshly
// set-up book: each line's code (StandardPLCodes) and each side's
// (DefaultSheetCodes) in its code column, no amounts.
inline void WriteStandardCodes(StatementsState& statements) {
  const StatementParts& parts = StatementPartsOf(statements.book);
  const PLCodes lines = StandardPLCodes();
  for (CellTable* pl : {&statements.annualPL, &statements.monthlyPL, &statements.trend}) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      pl->setTextMatrix(static_cast<int>(i) + 1, 0, lines[i]);
    }
  }
  const BalanceSheetTexts sides = DefaultSheetCodes();
  const auto writeSides = [&sides](CellTable& sheet, const BalanceSheetStatementLayout& layout) {
    for (std::size_t i = 0; i < sides.assets.size(); ++i) {
      sheet.setTextMatrix(static_cast<int>(i) + 1, layout.left.code, sides.assets[i]);
      sheet.setTextMatrix(static_cast<int>(i) + 1, layout.right.code, sides.liabilities[i]);
    }
  };
  writeSides(statements.annualBalanceSheet, parts.annualBalanceSheet);
  writeSides(statements.monthlyBalanceSheet, parts.monthlyBalanceSheet);
}

// A book's state whose journal holds the lines in rows 1, 2, ... (or the
// rows they name), names and descriptions as PostLines leaves them; its
// account tables at their defaults; and its statements holding the
// standard codes (WriteStandardCodes), for the presses of
// statements/statement_presses.h.
class StateBook {
 public:
  explicit StateBook(Book book, const std::vector<JournalLine>& lines = {})
      : state(book), statements(book) {
    PostLines(state.journal, book, lines);
    WriteStandardCodes(statements);
  }

  // The opening balance of a row of the assets (left) or of the
  // liabilities and capital (right), as the account screen holds it.
  void SetOpening(AccountTable side, int row, const std::string& amount) {
    const OpeningBalanceLayout& layout = PartsOf(state.book).openingBalances;
    state.tables.openingBalances.setTextMatrix(
        row, side == AccountTable::BalanceSheetLeft ? layout.left.amount : layout.right.amount,
        amount);
  }

  BookState state;
  StatementsState statements;
};

// Rows 1 .. `rows` of one column of a press's cells: a row the press does
// not write is "".
inline std::vector<std::string> ColumnOf(const CellTexts& cells, int col, int rows) {
  std::vector<std::string> column(static_cast<std::size_t>(rows));
  for (const CellText& cell : cells) {
    if (cell.col == col && cell.row >= 1 && cell.row <= rows) {
      column[static_cast<std::size_t>(cell.row - 1)] = cell.text;
    }
  }
  return column;
}

}  // namespace ledgerdesk::testing
