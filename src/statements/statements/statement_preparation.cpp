#include "statements/statement_preparation.h"

#include "books/grid_file.h"

namespace ledgerdesk {

void PrepareStatementCells(CellTable& statement, std::string_view accountFileText,
                           const std::vector<int>& amountColumns) {
  // A wrong column is the caller's mistake; the table reports it before any
  // cell changes.
  for (int col : amountColumns) static_cast<void>(statement.TextMatrix(0, col));
  PasteGridFileText(statement, accountFileText);
  for (int col : amountColumns) {
    for (int row = 1; row < statement.Rows(); ++row) statement.setTextMatrix(row, col, "");
  }
}

}  // namespace ledgerdesk
