#include "statements/monthly/monthly_preparation.h"

#include <initializer_list>
#include <string_view>

#include "books/book_parts.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {
namespace {

// Both grids are filled before anything is shown or hidden, so an account
// file that cannot be read leaves `from` on screen.
template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, Label ProfitAndLoss::*monthLabel, std::string_view plFile,
             std::initializer_list<int> plAmounts, std::string_view balanceFile,
             std::initializer_list<int> balanceAmounts) {
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  PrepareStatementGrid(pl.MSFlexGrid1, app.Path(plFile), plAmounts);
  BalanceSheet& balanceSheet = app.screen<BalanceSheet>();
  PrepareStatementGrid(balanceSheet.MSFlexGrid1, app.Path(balanceFile), balanceAmounts);
  (pl.*monthLabel).setCaption("");
  pl.Show();
  from.Hide();
}

}  // namespace

void PrepareMonthlyStatements(App& app, Book book, Form& from) {
  if (book == Book::Plain) {
    // The plain statement keeps the month last computed until a month
    // button replaces it.
    Prepare<Form5, Form12>(app, from, &Form5::Label4, PartsOf(book).files.plAccounts, {},
                           PartsOf(book).files.openingBalances, {2, 5});
  } else {
    Prepare<Form29, Form30>(app, from, &Form29::Label3, PartsOf(book).files.plAccounts, {3},
                            PartsOf(book).files.openingBalances, {3, 7});
  }
}

}  // namespace ledgerdesk
