/*
 * Maps a book to the grids its statements read: its journal screen's grid and its opening-balance
 * screen's grid. Each is picked by a plain-or-else test, so any non-plain book gets the taxed
 * book's screens.
 */
#include "statements/annual/book_grids.h"

#include "journal/form2.h"
#include "journal/form24.h"
#include "setup/form20.h"
#include "setup/form6.h"

namespace ledgerdesk {

const Grid& JournalGridOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<form2>().MSFlexGrid1;
  return app.screen<Form24>().MSFlexGrid1;
}

const Grid& OpeningBalanceGridOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<Form6>().MSFlexGrid1;
  return app.screen<Form20>().MSFlexGrid1;
}

const OpeningBalanceLayout& OpeningBalanceLayoutOf(Book book) {
  return book == Book::Plain ? PlainOpeningBalances() : TaxedOpeningBalances();
}

}  // namespace ledgerdesk
