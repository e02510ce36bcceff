#pragma once

#include "app/app.h"
#include "journal/journal_grid.h"
#include "platform/form.h"

namespace ledgerdesk {

// Opens a book's monthly statements afresh from its saved account files: the
// profit-and-loss lines into the monthly profit-and-loss (the plain book's
// amounts of the month last computed stay; the taxed book's are emptied), the
// profit-and-loss screen shown and `from` hidden, the opening-balance table
// into the monthly balance sheet with both balance columns emptied, and the
// month label cleared. The balance sheet stays hidden.
void PrepareMonthlyStatements(App& app, Book book, Form& from);

}  // namespace ledgerdesk
