#pragma once

#include "app/app.h"
#include "books/account_chart.h"
#include "books/book.h"
#include "statements/statement_inputs_of.h"

namespace ledgerdesk {

// What the screens read of a book's own files and account tables through the
// App: the routines of books/ take plain paths and tables, these find them.

// The taxed book's rate, read anew from its rate file (ReadTaxRate of the path).
double ReadTaxRate(const App& app);
// The same as a press reads it (RateReader), at the moment it needs it.
RateReader TaxRateFile(const App& app);

// The chart of a book, reading its account tables as they stand; it creates
// no screen.
AccountChart AccountChartOf(App& app, Book book);

}  // namespace ledgerdesk
