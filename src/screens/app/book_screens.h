#pragma once

#include "app/app.h"
#include "books/book.h"
#include "controls/controls.h"
#include "controls/form.h"
#include "controls/grid.h"

namespace ledgerdesk {

class PLAccountsScreen;

// The screens of a book, as code that serves both books reaches them. Each
// accessor touches its screen, creating it (and running its Form_Load) on
// first use as every screen is created; so a caller creates screens in the
// order it asks for them.
struct BookScreens {
  Form& (*menu)(App&);  // the book's main menu
  // The account screens, which show the book's tables (BookState::tables):
  // the opening balance sheet's grid and the profit-and-loss account screen.
  Grid& (*openingBalances)(App&);
  PLAccountsScreen& (*plAccounts)(App&);
  TextBox& (*userName)(App&);  // the set-up screen's name box
  // The screens the menu's buttons open.
  Form& (*setUp)(App&);
  Form& (*journal)(App&);
  Form& (*statementsMenu)(App&);
};

// The screens of a book, made from its list of screens
// (book_screen_list.h).
const BookScreens& ScreensOf(Book book);

// The book's main menu (created on first use).
Form& BookMenu(App& app, Book book);

}  // namespace ledgerdesk
