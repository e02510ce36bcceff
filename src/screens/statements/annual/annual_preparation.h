#pragma once

#include "app/app.h"
#include "books/book.h"
#include "common/answer.h"
#include "controls/form.h"

namespace ledgerdesk {

// The statements menu's annual button: the book's annual profit and loss and
// balance sheet prepared from the saved account files, without figures; the
// profit and loss shown, the balance sheet behind it for its next-page button,
// and `from` hidden. Answers what the preparation answered: an account file
// that cannot be read fails before anything is shown or hidden.
Answer<> PrepareAnnualStatements(App& app, Book book, Form& from);

}  // namespace ledgerdesk
