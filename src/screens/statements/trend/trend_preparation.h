#pragma once

#include "app/app.h"
#include "books/journal_layout.h"
#include "common/answer.h"
#include "controls/form.h"

namespace ledgerdesk {

// Opens a book's month-by-month table afresh: the profit-and-loss lines from
// the saved account file, every month column emptied (also when the table is
// still on screen from an earlier preparation), the header row, widths and
// legend (WriteTrendTableFrame); then shows the table and hides `from`.
// Answers what the preparation answered: a file that cannot be read fails
// and changes nothing.
Answer<> PrepareTrendStatement(App& app, Book book, Form& from);

}  // namespace ledgerdesk
