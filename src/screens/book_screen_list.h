#pragma once

// The screens of each book, named by what they are to the book: the one list
// from which ScreensOf (app/book_screens.h), StatementScreensOf
// (statements/shared/statement_screens.h) and the test drivers' lists are
// made, so that a screen is added to a book or renamed here alone. What
// differs between the twins of a kind beyond their class (which label shows
// the next entry number, whether the menu has a rate box) each screen says
// through a member function of the same name.

#include "books/book.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk {

template <Book book>
struct BookScreenList;

template <>
struct BookScreenList<Book::Plain> {
  using Menu = Form13;
  using SetUp = Form4;
  using OpeningBalances = Form6;
  using PLAccounts = Form7;
  using Journal = form2;
  using Ledger = Form3;
  using StatementsMenu = Form9;
  using AnnualPL = Form10;
  using AnnualSheet = Form11;
  using MonthlyPL = Form5;
  using MonthlySheet = Form12;
  using Trend = Form8;
};

template <>
struct BookScreenList<Book::Taxed> {
  using Menu = Form19;
  using SetUp = Form18;
  using OpeningBalances = Form20;
  using PLAccounts = Form21;
  using Journal = Form24;
  using Ledger = Form25;
  using StatementsMenu = Form26;
  using AnnualPL = Form27;
  using AnnualSheet = Form28;
  using MonthlyPL = Form29;
  using MonthlySheet = Form30;
  using Trend = Form31;
};

}  // namespace ledgerdesk
