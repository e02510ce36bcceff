#include "statements/trend/trend_preparation.h"

#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {

Answer<> PrepareTrendStatement(App& app, Book book, Form& from) {
  const StatementScreens& screens = StatementScreensOf(book);
  Form& table = screens.trend(app);
  Grid& grid = screens.trendGrid(app);
  // The table is prepared before anything is shown or hidden, so an account
  // file that cannot be read leaves `from` on screen.
  Answer<> prepared =
      PrepareTrendStatementCells(app.statements(book), AccountFilePathsOf(app, book).plAccounts);
  if (!prepared.IsDone()) return prepared;
  ShowPreparedTrendTable(grid, book);
  table.Show();
  from.Hide();
  return prepared;
}

}  // namespace ledgerdesk
