#pragma once

#include "app/app.h"
#include "books/journal_layout.h"
#include "platform/form.h"

namespace ledgerdesk {

// Opens a book's monthly statements afresh from its saved account files: the
// profit-and-loss lines into the monthly profit-and-loss (the plain book's
// amounts of the month last computed stay; the taxed book's are emptied), the
// opening-balance table into the monthly balance sheet with both balance
// columns emptied, the month label cleared; then the profit-and-loss is shown
// and `from` hidden. The balance sheet stays hidden. A file that cannot be
// read throws FileError before anything is shown or hidden.
void PrepareMonthlyStatements(App& app, Book book, Form& from);

}  // namespace ledgerdesk
