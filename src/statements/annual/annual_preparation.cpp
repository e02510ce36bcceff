#include "statements/annual/annual_preparation.h"

#include <string>

#include "books/book_parts.h"
#include "platform/text_file.h"
#include "statements/annual/annual_grids.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {
namespace {

// Both files are read before either grid is written or anything is shown or
// hidden, so an account file that cannot be read changes nothing.
template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, Book book, const AnnualBalanceSheetLayout& sheet) {
  const BookFiles& files = PartsOf(book).files;
  const std::string plText = ReadText(app.Path(files.plAccounts));
  const std::string balanceText = ReadText(app.Path(files.openingBalances));
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  PrepareStatementGridFromText(pl.MSFlexGrid1, plText, {AnnualPLLayoutOf(book).amount});
  PrepareStatementGridFromText(app.screen<BalanceSheet>().MSFlexGrid1, balanceText,
                               {sheet.left.amount, sheet.right.amount});
  pl.Show();
  from.Hide();
}

}  // namespace

void PrepareAnnualStatements(App& app, Book book, Form& from) {
  if (book == Book::Plain) {
    Prepare<Form10, Form11>(app, from, book, PlainAnnualBalanceSheet());
  } else {
    Prepare<Form27, Form28>(app, from, book, TaxedAnnualBalanceSheet());
  }
}

}  // namespace ledgerdesk
