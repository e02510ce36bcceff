#include "statements/statement_preparation.h"

#include "books/grid_file.h"

namespace ledgerdesk {

void PrepareStatementGrid(Grid& statement, const std::filesystem::path& accountFile,
                          std::initializer_list<int> amountColumns) {
  // A wrong column is the caller's mistake; the grid reports it before any cell changes.
  for (int col : amountColumns) static_cast<void>(statement.TextMatrix(0, col));
  LoadGridFile(statement, accountFile);
  for (int col : amountColumns) {
    for (int row = 1; row < statement.Rows(); ++row) statement.setTextMatrix(row, col, "");
  }
}

}  // namespace ledgerdesk
