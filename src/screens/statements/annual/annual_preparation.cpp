#include "statements/annual/annual_preparation.h"

#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {

Answer<> PrepareAnnualStatements(App& app, Book book, Form& from) {
  const StatementScreens& screens = StatementScreensOf(book);
  // The book's statements are prepared before any screen is touched, so an
  // account file that cannot be read changes nothing.
  Answer<> prepared = PrepareAnnualStatementCells(app.book(book), app.statements(book),
                                                  AccountFilePathsOf(app, book));
  if (!prepared.IsDone()) return prepared;
  Form& pl = screens.annualPL(app);
  ShowPreparedStatement(screens.annualPLGrid(app));
  ShowPreparedStatement(screens.annualBalanceSheetGrid(app));
  pl.Show();
  from.Hide();
  return prepared;
}

}  // namespace ledgerdesk
