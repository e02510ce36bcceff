/*
 * Prepares statement tables from a FuzzBook's account texts and checks what presses wrote into
 * them: each written cell must match its text and parse as a 32-bit figure, and each total must
 * equal what it combines. Sums are taken in 64 bits and then tested against the 32-bit range, so a
 * total that would overflow fails rather than wrapping.
 */
#include "support/fuzz_statements.h"

#include <cstdint>
#include <limits>

#include "books/book_parts.h"
#include "common/account_code.h"
#include "common/number_text.h"
#include "statements/pl_line_table.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk::fuzz {
namespace {

bool In32Bits(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void PreparePL(const FuzzBook& book, CellTable& pl, int amountCol) {
  PrepareStatementCells(pl, book.plAccountText, {amountCol});
}

void PrepareBalanceSheet(const FuzzBook& book, CellTable& sheet,
                         const BalanceSheetStatementLayout& layout) {
  // Column 0 gets each row's account code for rows 1 through kBalanceSheetRows before the opening
  // balance text is pasted.
  for (int row = 1; row <= kBalanceSheetRows; ++row) {
    sheet.setTextMatrix(row, 0, AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
  }
  PrepareStatementCells(sheet, book.openingBalanceText, {layout.left.amount, layout.right.amount});
}

void CheckReadsBack(const CellTexts& cells, const CellTable& table, const std::string& what) {
  for (const CellText& cell : cells) {
    if (table.TextMatrix(cell.row, cell.col) != cell.text) {
      Fail(what + ": the written cell is not the rendered text");
    }
    if (!TryToInt32(cell.text)) Fail(what + ": \"" + cell.text + "\" does not read back");
  }
}

void CheckPLTotals(const CellTable& pl, int amountCol, const std::string& what) {
  const auto at = [&](int line) -> std::int64_t { return ToInt32(pl.TextMatrix(line, amountCol)); };
  for (const PLLine& line : kPLLines) {
    // The loop stops at the first line past kComputedPLLines; lines of any other kind are skipped
    // below, so only Total and Difference lines are tested.
    if (line.row > kComputedPLLines) break;
    std::int64_t expected = 0;
    if (line.kind == PLLineKind::Total) {
      // A Total spans rows first to last inclusive: first 1 and last 3 holding 100, 200 and -50
      // expect 250.
      for (int row = line.first; row <= line.last; ++row) expected += at(row);
    } else if (line.kind == PLLineKind::Difference) {
      expected = at(line.first) - at(line.last);
    } else {
      continue;
    }
    if (!In32Bits(expected) || expected != at(line.row)) {
      Fail(what + ": line " + std::to_string(line.row) + " is not the lines it combines");
    }
  }
}

void CheckBalanceSheetTotals(const CellTable& sheet, const BalanceSheetStatementLayout& layout,
                             const std::string& what) {
  for (const int col : {layout.left.amount, layout.right.amount}) {
    std::int64_t side = 0;
    for (int row = 1; row <= kLastAccountRow; ++row) side += ToInt32(sheet.TextMatrix(row, col));
    if (!In32Bits(side) || side != ToInt32(sheet.TextMatrix(kTotalsRow, col))) {
      Fail(what + ": a total is not the sum of its side");
    }
  }
}

}  // namespace ledgerdesk::fuzz
