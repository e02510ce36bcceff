#include "statements/monthly/monthly_preparation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_parts.h"
#include "platform/text_file.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {
namespace {

// The account file's text, or nothing where the way back leaves the grid of
// a missing file exactly as it is.
std::optional<std::string> ReadFor(const std::filesystem::path& file, MonthlyPreparer by) {
  if (by == MonthlyPreparer::BalanceSheetReturn && !std::filesystem::exists(file)) return {};
  return ReadText(file);
}

// Both files are read before either grid is written or anything is shown or
// hidden, so an account file that cannot be read changes nothing.
template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, MonthlyPreparer by, Label ProfitAndLoss::*monthLabel,
             std::string_view plFile, const std::vector<int>& plAmounts,
             std::string_view balanceFile, const std::vector<int>& balanceAmounts) {
  const std::optional<std::string> plText = ReadFor(app.Path(plFile), by);
  const std::optional<std::string> balanceText = ReadFor(app.Path(balanceFile), by);
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  if (plText) PrepareStatementGridFromText(pl.MSFlexGrid1, *plText, plAmounts);
  BalanceSheet& balanceSheet = app.screen<BalanceSheet>();
  if (balanceText) {
    PrepareStatementGridFromText(balanceSheet.MSFlexGrid1, *balanceText, balanceAmounts);
  }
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
