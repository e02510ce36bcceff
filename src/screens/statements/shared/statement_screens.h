#pragma once

#include "app/app.h"
#include "books/book.h"
#include "controls/controls.h"
#include "controls/form.h"
#include "controls/grid.h"

namespace ledgerdesk {

// The statement screens of a book, as the code that serves both books reaches
// them: the statements menu's preparations and the ways between them. Each
// accessor touches its screen, creating it on first use as every screen is
// created; so a caller creates screens in the order it asks for them.
struct StatementScreens {
  // The annual profit and loss and balance sheet.
  Form& (*annualPL)(App&);
  Grid& (*annualPLGrid)(App&);
  Form& (*annualBalanceSheet)(App&);
  Grid& (*annualBalanceSheetGrid)(App&);
  // The monthly profit and loss and balance sheet. The profit and loss's
  // month label names the balance sheet to open next.
  Form& (*monthlyPL)(App&);
  Grid& (*monthlyPLGrid)(App&);
  Label& (*monthlyPLMonthLabel)(App&);
  Form& (*monthlySheet)(App&);
  Grid& (*monthlyBalanceSheetGrid)(App&);
  // The month-by-month table.
  Form& (*trend)(App&);
  Grid& (*trendGrid)(App&);
};

// The statement screens of a book, made from its list of screens
// (book_screen_list.h).
const StatementScreens& StatementScreensOf(Book book);

}  // namespace ledgerdesk
