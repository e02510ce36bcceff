#include "statements/annual/annual_preparation.h"

#include "books/book_parts.h"
#include "statements/annual/annual_grids.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {
namespace {

template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, Book book, const AnnualBalanceSheetLayout& sheet) {
  const BookFiles& files = PartsOf(book).files;
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  PrepareStatementGrid(pl.MSFlexGrid1, app.Path(files.plAccounts),
                       {AnnualPLLayoutOf(book).amount});
  PrepareStatementGrid(app.screen<BalanceSheet>().MSFlexGrid1, app.Path(files.openingBalances),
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
