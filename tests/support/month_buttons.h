#pragma once

#include "app/app.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk::testing {

// The month buttons (1 = January) of a book's monthly profit and loss
// (Form5, Form29) and of its monthly balance sheet (Form12, Form30).
CommandButton& MonthlyPLButton(App& app, Book book, int month);
CommandButton& MonthlySheetButton(App& app, Book book, int month);

}  // namespace ledgerdesk::testing
