#pragma once

#include <optional>

#include "app/app.h"
#include "books/journal_layout.h"
#include "platform/form.h"

namespace ledgerdesk {

// The book a screen belongs to, or none for the screens that stand before any
// book is opened (the edition screen and its two pages).
std::optional<Book> BookOf(const App& app, const Form& form);

// Whether the screen is a page that opens on top of another screen, which
// stays shown under it (the help pages and the edition screen's pages).
bool OpensOnTop(const App& app, const Form& form);

}  // namespace ledgerdesk
