#include "statements/shared/statement_grids.h"

#include <cstddef>

#include "app/shown_grid_file.h"
#include "common/account_code.h"
#include "statements/statement_preparation.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

void LayOutBalanceSheetStatement(Grid& grid, std::span<const GridColumn> columns) {
  LayOutColumns(grid, columns);
  for (int row = 1; row <= kBalanceSheetRows; ++row) {
    grid.setTextMatrix(row, 0, AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
  }
}

void PrepareStatementGrid(Grid& statement, std::string_view accountFileText,
                          const std::vector<int>& amountColumns) {
  const RedrawOff quiet(statement);
  PrepareStatementCells(statement.Cells(), accountFileText, amountColumns);
  HomeCell(statement);
}

void WriteTrendTableFrame(Grid& table, Book book) {
  WriteTrendTableFrame(table.Cells(), book);
  const std::vector<int> widths = TrendColumnWidths(book);
  for (std::size_t col = 0; col < widths.size(); ++col) {
    table.setColWidth(static_cast<int>(col), widths[col]);
  }
}

}  // namespace ledgerdesk
