/*
 * Locates the taxed book's rate file and a book's account tables through the App, for the books/
 * routines.
 */
#include "app/book_reading.h"

#include "books/book_parts.h"
#include "books/tax_rate_file.h"

namespace ledgerdesk {

double ReadTaxRate(const App& app) {
  return ReadTaxRate(app.Path(PartsOf(Book::Taxed).files.taxRate));
}

RateReader TaxRateFile(const App& app) {
  // The lambda captures app by reference, so the App must outlive the reader; each call rereads
  // the file.
  return [&app] { return ReadTaxRate(app); };
}

AccountChart AccountChartOf(App& app, Book book) {
  const BookTables& tables = app.book(book).tables;
  return AccountChart(book, tables.openingBalances, tables.plAccounts);
}

}  // namespace ledgerdesk
