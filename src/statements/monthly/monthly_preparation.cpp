#include "statements/monthly/monthly_preparation.h"

#include <filesystem>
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

void PrepareGrid(Grid& grid, const std::filesystem::path& file,
                 std::initializer_list<int> amounts, MonthlyPreparer by) {
  if (by == MonthlyPreparer::BalanceSheetReturn && !std::filesystem::exists(file)) return;
  PrepareStatementGrid(grid, file, amounts);
}

// Both grids are filled before anything is shown or hidden, so an account
// file that cannot be read leaves `from` on screen.
template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, MonthlyPreparer by, Label ProfitAndLoss::*monthLabel,
             std::string_view plFile, std::initializer_list<int> plAmounts,
             std::string_view balanceFile, std::initializer_list<int> balanceAmounts) {
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  PrepareGrid(pl.MSFlexGrid1, app.Path(plFile), plAmounts, by);
  BalanceSheet& balanceSheet = app.screen<BalanceSheet>();
  PrepareGrid(balanceSheet.MSFlexGrid1, app.Path(balanceFile), balanceAmounts, by);
  (pl.*monthLabel).setCaption("");
  pl.Show();
  from.Hide();
}

}  // namespace

void PrepareMonthlyStatements(App& app, Book book, Form& from, MonthlyPreparer by) {
  const BookFiles& files = PartsOf(book).files;
  if (book == Book::Plain) {
    // From the menu the plain statement keeps the month last computed until
    // a month button replaces it; the way back from the balance sheet
    // empties it.
    if (by == MonthlyPreparer::StatementsMenu) {
      Prepare<Form5, Form12>(app, from, by, &Form5::Label4, files.plAccounts, {},
                             files.openingBalances, {2, 5});
    } else {
      Prepare<Form5, Form12>(app, from, by, &Form5::Label4, files.plAccounts, {2},
                             files.openingBalances, {2, 5});
    }
  } else {
    Prepare<Form29, Form30>(app, from, by, &Form29::Label3, files.plAccounts, {3},
                            files.openingBalances, {3, 7});
  }
}

}  // namespace ledgerdesk
