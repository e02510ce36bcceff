#include "statements/monthly/monthly_preparation.h"

#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {

Answer<> PrepareMonthlyStatements(App& app, Book book, Form& from, MonthlyPreparer by) {
  const StatementScreens& screens = StatementScreensOf(book);
  // The book's statements are prepared before any screen is touched, so an
  // account file that cannot be read changes nothing.
  const Answer<MonthlyPrepared> prepared =
      PrepareMonthlyStatementCells(app.statements(book), AccountFilePathsOf(app, book), by);
  if (!prepared.IsDone()) return Answer<>::NotDone(prepared);
  Form& pl = screens.monthlyPL(app);
  if (prepared->pl) ShowPreparedStatement(screens.monthlyPLGrid(app));
  Grid& balanceSheet = screens.monthlyBalanceSheetGrid(app);
  if (prepared->balanceSheet) ShowPreparedStatement(balanceSheet);
  screens.monthlyPLMonthLabel(app).setCaption("");
  pl.Show();
  from.Hide();
  return Answer<>::Done();
}

}  // namespace ledgerdesk
