#include "statements/trend/trend_preparation.h"

#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {

void PrepareTrendStatement(App& app, Book book, Form& from) {
  const StatementScreens& screens = StatementScreensOf(book);
  Form& table = screens.trend(app);
  Grid& grid = screens.trendGrid(app);
  // The table is prepared before anything is shown or hidden, so an account
  // file that cannot be read leaves `from` on screen.
  PrepareTrendStatementCells(app.statements(book), AccountFilePathsOf(app, book).plAccounts);
  ShowPreparedTrendTable(grid, book);
  table.Show();
  from.Hide();
}

}  // namespace ledgerdesk
