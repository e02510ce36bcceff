/*
 * Turns computed statement figures into row-and-column cell texts and writes them into a cell
 * table. Each builder returns its complete CellTexts first, so in this file only WriteCells
 * touches the table. Amounts go through AmountFormat. The exceptions are the balance sheet's
 * handed-over income row and the plain trend table's bare first-month cells.
 */
#include "statements/statement_cells.h"

#include <cstddef>
#include <string>

#include "common/amount_format.h"
#include "statements/balance_sheet_rows.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

}  // namespace

void WriteCells(CellTable& table, const CellTexts& cells) {
  for (const CellText& cell : cells) table.setTextMatrix(cell.row, cell.col, cell.text);
}

CellTexts PLColumnCells(const PLColumn& column, int amountCol) {
  CellTexts cells;
  for (int line = 1; line <= kComputedPLLines; ++line) {
    cells.push_back({line, amountCol, AmountFormat(column[Index(line)])});
  }
  return cells;
}

MonthlyPLCells MonthlyPLCellsOf(const PLColumn& column, const MonthlyPLLayout& layout,
                                int month) {
  MonthlyPLCells pl;
  pl.month = month;
  pl.cells = PLColumnCells(column, layout.amount);
  pl.monthLabel = BalanceSheetMonthText(month);
  pl.income = pl.cells[Index(kPreDeductionIncomeLine)].text;
  // Hints run January first, so month 3 reads index 2; month must lie in 1-12.
  pl.hint = std::string(layout.hints[Index(month)]);
  return pl;
}

CellTexts BalanceSheetCells(Book book, const BalanceSheetFigures& figures,
                            const BalanceSheetStatementLayout& layout, std::string_view income) {
  CellTexts cells;
  for (const BalanceSheetHalf side :
       {BalanceSheetHalf::Assets, BalanceSheetHalf::LiabilitiesAndCapital}) {
    const bool assets = side == BalanceSheetHalf::Assets;
    const int amountCol = assets ? layout.left.amount : layout.right.amount;
    const auto& balances = assets ? figures.assets : figures.liabilities;
    for (int row = 1; row <= kLastAccountRow; ++row) {
      // The pre-deduction income row shows the text handed over, separators and all, instead of a
      // computed balance.
      cells.push_back({row, amountCol,
                       BalanceRowKindOf(book, side, row) == BalanceRowKind::PreDeductionIncome
                           ? std::string(income)
                           : AmountFormat(balances[Index(row)])});
    }
    const std::int32_t total = assets ? figures.assetsTotal : figures.liabilitiesTotal;
    cells.push_back({kTotalsRow, amountCol, AmountFormat(total)});
  }
  return cells;
}

CellTexts TrendQuarterCells(Book book, const TrendQuarterFigures& figures) {
  const int firstMonth = FirstMonthOf(figures.quarter);
  // Only later quarters of a book whose trend parts ask for it show the first month's summed lines
  // without separators, for example 1234567 rather than 1,234,567. Total and Difference lines
  // still use AmountFormat.
  const bool bareFirstMonth =
      StatementPartsOf(book).trend.bareLaterFirstMonth && figures.quarter != kFirstQuarter;
  CellTexts cells;
  for (int row = 1; row <= kComputedPLLines; ++row) {
    for (std::size_t i = 0; i < kMonthsPerQuarter; ++i) {
      const std::int32_t value = figures.months[i][Index(row)];
      cells.push_back({row, TrendMonthColumn(book, firstMonth + static_cast<int>(i)),
                       bareFirstMonth && i == 0 && PLLineAt(row).HasPasses()
                           ? std::to_string(value)
                           : AmountFormat(value)});
    }
  }
  return cells;
}

}  // namespace ledgerdesk
