#include "statements/trend/trend_preparation.h"

#include "books/book_parts.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_preparation.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

void PrepareTrendStatement(App& app, Book book, Form& from) {
  const StatementScreens& screens = StatementScreensOf(book);
  Form& table = screens.trend(app);
  Grid& grid = screens.trendGrid(app);
  // The table is filled before anything is shown or hidden, so an account
  // file that cannot be read leaves `from` on screen. No month of an earlier
  // preparation may stay: a later quarter takes the months before it as the
  // table shows them.
  PrepareStatementGrid(grid, app.Path(PartsOf(book).files.plAccounts), TrendMonthColumns(book));
  WriteTrendTableFrame(grid, book);
  table.Show();
  from.Hide();
}

}  // namespace ledgerdesk
