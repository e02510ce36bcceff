#pragma once

#include "app/app.h"
#include "books/journal_layout.h"
#include "common/answer.h"
#include "controls/form.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {

// Opens a book's monthly statements afresh from its saved account files: the
// profit-and-loss lines into the monthly profit-and-loss (from the menu the
// plain book's amounts of the month last computed stay; the taxed book's are
// emptied), the opening-balance table into the monthly balance sheet with
// both balance columns emptied, the month label cleared; then the
// profit-and-loss is shown and `from` hidden. The balance sheet stays hidden;
// its month slots and hint keep their texts. Answers what the preparation
// answered: a file that cannot be read fails before anything is shown or
// hidden.
Answer<> PrepareMonthlyStatements(App& app, Book book, Form& from,
                                  MonthlyPreparer by = MonthlyPreparer::StatementsMenu);

}  // namespace ledgerdesk
