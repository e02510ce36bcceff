#pragma once

#include "app/app.h"
#include "books/journal_layout.h"
#include "platform/form.h"

namespace ledgerdesk {

// The book's main menu: Form13 for the plain book, Form19 for the taxed one
// (created on first use).
Form& BookMenu(App& app, Book book);

}  // namespace ledgerdesk
