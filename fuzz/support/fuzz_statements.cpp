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

std::int64_t At(const PLColumn& column, int line) {
  return column[static_cast<std::size_t>(line - 1)];
}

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
  for (int row = 1; row <= kBalanceSheetRows; ++row) {
    sheet.setTextMatrix(row, 0, AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
  }
  PrepareStatementCells(sheet, book.openingBalanceText, {layout.left.amount, layout.right.amount});
}

void CheckPLTotals(const PLColumn& column, const std::string& what) {
  for (const PLLine& line : kPLLines) {
    if (line.row > kComputedPLLines) break;
    std::int64_t expected = 0;
    if (line.kind == PLLineKind::Total) {
      for (int row = line.first; row <= line.last; ++row) expected += At(column, row);
    } else if (line.kind == PLLineKind::Difference) {
      expected = At(column, line.first) - At(column, line.last);
    } else {
      continue;
    }
    if (!In32Bits(expected) || expected != At(column, line.row)) {
      Fail(what + ": line " + std::to_string(line.row) + " is not the lines it combines");
    }
  }
}

void CheckBalanceSheetTotals(const BalanceSheetFigures& figures, const std::string& what) {
  std::int64_t assets = 0;
  std::int64_t liabilities = 0;
  for (const std::int32_t balance : figures.assets) assets += balance;
  for (const std::int32_t balance : figures.liabilities) liabilities += balance;
  if (assets != figures.assetsTotal || liabilities != figures.liabilitiesTotal) {
    Fail(what + ": a total is not the sum of its side");
  }
}

void CheckReadsBack(const CellTexts& cells, const CellTable& table, const std::string& what) {
  for (const CellText& cell : cells) {
    if (table.TextMatrix(cell.row, cell.col) != cell.text) {
      Fail(what + ": the written cell is not the rendered text");
    }
    if (!TryToInt32(cell.text)) Fail(what + ": \"" + cell.text + "\" does not read back");
  }
}

}  // namespace ledgerdesk::fuzz
