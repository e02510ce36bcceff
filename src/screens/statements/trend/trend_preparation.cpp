#include "statements/trend/trend_preparation.h"

#include <string>

#include "books/book_parts.h"
#include "platform/text_file.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"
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
  const std::string plText = ReadText(app.Path(PartsOf(book).files.plAccounts));
  PrepareStatementGrid(grid, plText, TrendMonthColumns(book));
  WriteTrendTableFrame(grid, book);
  table.Show();
  from.Hide();
}

}  // namespace ledgerdesk
