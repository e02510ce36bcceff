#include "statements/monthly/monthly_preparation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "books/book_parts.h"
#include "platform/text_file.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {
namespace {

// The account file's text, or nothing where the way back leaves the grid of
// a missing file exactly as it is.
std::optional<std::string> ReadFor(const std::filesystem::path& file, MonthlyPreparer by) {
  if (by == MonthlyPreparer::BalanceSheetReturn && !FileExists(file)) return {};
  return ReadText(file);
}

}  // namespace

void PrepareMonthlyStatements(App& app, Book book, Form& from, MonthlyPreparer by) {
  const BookFiles& files = PartsOf(book).files;
  const StatementParts& parts = StatementPartsOf(book);
  const StatementScreens& screens = StatementScreensOf(book);
  // Both files are read before either grid is written or anything is shown
  // or hidden, so an account file that cannot be read changes nothing.
  const std::optional<std::string> plText = ReadFor(app.Path(files.plAccounts), by);
  const std::optional<std::string> balanceText = ReadFor(app.Path(files.openingBalances), by);
  std::vector<int> plAmounts;
  if (by == MonthlyPreparer::BalanceSheetReturn || !parts.menuKeepsMonthlyAmounts) {
    plAmounts = {parts.monthlyPL.amount};
  }
  const MonthlyBalanceSheetLayout& sheet = parts.monthlyBalanceSheet;

  Form& pl = screens.monthlyPL(app);
  if (plText) PrepareStatementGrid(screens.monthlyPLGrid(app), *plText, plAmounts);
  Grid& balanceSheet = screens.monthlyBalanceSheetGrid(app);
  if (balanceText) {
    PrepareStatementGrid(balanceSheet, *balanceText, {sheet.left.amount, sheet.right.amount});
  }
  screens.monthlyPLMonthLabel(app).setCaption("");
  pl.Show();
  from.Hide();
}

}  // namespace ledgerdesk
