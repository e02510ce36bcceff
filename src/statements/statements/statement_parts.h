#pragma once

#include "books/book.h"
#include "statements/annual_grids.h"
#include "statements/ledger_layout.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/monthly_pl.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

// What a book's statements are drawn with: the layouts of its annual and
// monthly profit and loss and balance sheets (their amount columns among
// them), of its month-by-month table and of its ledgers. Whether a statement reads the rate
// and splits its figures is the book's own keepsTax (PartsOf).
struct StatementParts {
  Book book;
  const AnnualPLLayout& annualPL;
  const AnnualBalanceSheetLayout& annualBalanceSheet;
  const MonthlyPLLayout& monthlyPL;
  const MonthlyBalanceSheetLayout& monthlyBalanceSheet;
  const TrendTableLayout& trend;
  // The ledgers' grid and printout.
  const LedgerLayout& ledger;
  // Whether the statements menu leaves the monthly profit and loss's amounts
  // of the month last computed until a month button replaces them (the way
  // back from the balance sheet always empties them).
  bool menuKeepsMonthlyAmounts;
};

// The statement parts of a book. This is the one place that tells the two
// books' statements apart; every statement routine asks it.
const StatementParts& StatementPartsOf(Book book);

}  // namespace ledgerdesk
