/*
 * Reads book data through the app: a tax rate and an account chart.
 */
#include "app/book_reading.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "books/tax_rate_file.h"

namespace ledgerdesk {

double ReadTaxRate(const App& app) {
  // This is always the Taxed book's file, whichever book asks.
  return ReadTaxRate(app.Path(PartsOf(Book::Taxed).files.taxRate));
}

AccountChart AccountChartOf(App& app, Book book) {
  const BookScreens& screens = ScreensOf(book);
  // Asked before the profit-and-loss list, so its screen is created first when neither exists yet.
  const Grid& openingBalances = screens.openingBalances(app);
  const Grid& plAccounts = screens.plAccounts(app);
  return AccountChart(book, openingBalances, plAccounts);
}

}  // namespace ledgerdesk
