#include "statements/annual/annual_preparation.h"

#include <string>

#include "books/book_parts.h"
#include "platform/text_file.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

void PrepareAnnualStatements(App& app, Book book, Form& from) {
  const BookFiles& files = PartsOf(book).files;
  const StatementParts& parts = StatementPartsOf(book);
  const StatementScreens& screens = StatementScreensOf(book);
  // Both files are read before either grid is written or anything is shown
  // or hidden, so an account file that cannot be read changes nothing.
  const std::string plText = ReadText(app.Path(files.plAccounts));
  const std::string balanceText = ReadText(app.Path(files.openingBalances));
  Form& pl = screens.annualPL(app);
  PrepareStatementGrid(screens.annualPLGrid(app), plText, {parts.annualPL.amount});
  PrepareStatementGrid(
      screens.annualBalanceSheetGrid(app), balanceText,
      {parts.annualBalanceSheet.left.amount, parts.annualBalanceSheet.right.amount});
  pl.Show();
  from.Hide();
}

}  // namespace ledgerdesk
