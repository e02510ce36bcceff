#pragma once

// The statement screens of each book as types, for the drivers that press
// every statement of a book through one template; taken from the book's list
// of screens (book_screen_list.h).

#include "book_screen_list.h"

namespace ledgerdesk::testing {

template <Book book>
struct StatementScreensOfBook {
  using Menu = typename BookScreenList<book>::StatementsMenu;
  using AnnualPL = typename BookScreenList<book>::AnnualPL;
  using AnnualSheet = typename BookScreenList<book>::AnnualSheet;
  using MonthlyPL = typename BookScreenList<book>::MonthlyPL;
  using MonthlySheet = typename BookScreenList<book>::MonthlySheet;
  using Trend = typename BookScreenList<book>::Trend;
};

using PlainStatementScreens = StatementScreensOfBook<Book::Plain>;
using TaxedStatementScreens = StatementScreensOfBook<Book::Taxed>;

}  // namespace ledgerdesk::testing
