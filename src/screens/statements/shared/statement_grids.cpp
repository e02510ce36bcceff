/*
 * Resolves a book's account file names through the app's paths and readies prepared grids: each
 * one's current cell goes home, and the trend table also takes its column widths.
 */
#include "statements/shared/statement_grids.h"

#include <cstddef>
#include <vector>

#include "app/shown_grid_file.h"
#include "books/book_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

AccountFilePaths AccountFilePathsOf(const App& app, Book book) {
  const BookFiles& files = PartsOf(book).files;
  return {.plAccounts = app.Path(files.plAccounts),
          .openingBalances = app.Path(files.openingBalances)};
}

void ShowPreparedStatement(Grid& statement) { HomeCell(statement); }

void ShowPreparedTrendTable(Grid& table, Book book) {
  HomeCell(table);
  const std::vector<int> widths = TrendColumnWidths(book);
  // Widths go to columns from 0 up, in order; columns past the list keep their own widths.
  for (std::size_t col = 0; col < widths.size(); ++col) {
    table.setColWidth(static_cast<int>(col), widths[col]);
  }
}

}  // namespace ledgerdesk
