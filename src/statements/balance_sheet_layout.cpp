/*
 * Gives a balance-sheet grid its columns, then writes the left side's account code for each row, 1
 * to kBalanceSheetRows, into column 0.
 */
#include "statements/balance_sheet_layout.h"

#include "common/account_code.h"

namespace ledgerdesk {

void LayOutBalanceSheetStatement(Grid& grid, std::span<const GridColumn> columns) {
  LayOutColumns(grid, columns);
  for (int row = 1; row <= kBalanceSheetRows; ++row) {
    grid.setTextMatrix(row, 0, AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
  }
}

}  // namespace ledgerdesk
