#pragma once

#include <vector>

#include "app/app.h"
#include "books/book.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace ledgerdesk {

class JournalBook;
struct LedgerLayout;

// The screens of a book, as code that serves both books reaches them. Each
// accessor touches its screen, creating it (and running its Form_Load) on
// first use as every screen is created; so a caller creates screens in the
// order it asks for them.
struct BookScreens {
  Form& (*menu)(App&);              // the book's main menu: Form13, Form19
  Grid& (*journal)(App&);           // the journal screen's grid: form2, Form24
  JournalBook& (*journalBook)(App&);  // the journal screen's journal, for loading
  Grid& (*openingBalances)(App&);   // the opening balance sheet: Form6, Form20
  Grid& (*plAccounts)(App&);        // the profit-and-loss account list: Form7, Form21
  TextBox& (*userName)(App&);       // the set-up screen's name box: Form4, Form18
  // The journal screen's labels that show the next entry number.
  std::vector<Label*> (*voucherNoLabels)(App&);
  // The menu's rate box; nullptr where the book keeps no rate.
  TextBox* (*taxRate)(App&);
  // The ledger screen's grid and printout: Form3, Form25.
  const LedgerLayout& ledger;
};

// The screens of a book: the one place that maps a book to its screens.
const BookScreens& ScreensOf(Book book);

// The book's main menu (created on first use).
Form& BookMenu(App& app, Book book);

}  // namespace ledgerdesk
