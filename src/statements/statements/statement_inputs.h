#pragma once

#include <array>
#include <memory>
#include <string>

#include "books/account_tables.h"
#include "books/book.h"
#include "common/month_day.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"
#include "statements/pl_line_table.h"

namespace ledgerdesk {

// Texts of the account rows 1-24 of one side of a balance sheet; index
// r - 1 for row r.
using BalanceSheetColumn = std::array<std::string, kLastAccountRow>;

// One column of texts of each side of a balance sheet: the assets at the
// left, the liabilities and capital at the right.
struct BalanceSheetTexts {
  BalanceSheetColumn assets;
  BalanceSheetColumn liabilities;
};

// The months a month-by-month table shows, lines 1-21 by January-December:
// index [line - 1][month - 1].
using TrendMonthTexts = std::array<std::array<std::string, kMonthsInYear>, kComputedPLLines>;

// Everything a statement's figures are computed from, gathered by its screen
// once per press before anything is computed, as plain values: the book, its
// journal as the statements read it (shared while the journal stands
// unchanged), its rate where it keeps tax, and what the statement reads of
// its own lines and of the book's account tables. Each statement reads only
// its own part:
//   the profit and loss       lineCodes
//   the month-by-month table  lineCodes, monthsShown
//   a balance sheet           sheetCodes, openingBalances
// A part that was not gathered is empty, as the cells of a statement that
// was never prepared are: its codes match no journal line, its opening
// balances are 0.
struct StatementInputs {
  Book book = Book::Plain;
  std::shared_ptr<const JournalView> journal;
  // The book's rate, read anew for this press; none where the book keeps no
  // tax, and then every line counts gross.
  PLTaxRate taxRate;
  // The code of each of lines 1-24 as the statement's code column holds it
  // (pasted from the profit-and-loss account file).
  PLCodes lineCodes{};
  // The code of each account row as the balance sheet's code columns hold
  // them (pasted from the opening balance sheet's file).
  BalanceSheetTexts sheetCodes{};
  // Each account row's opening balance as the book's opening balance sheet
  // holds it now, as typed: "" is 0.
  BalanceSheetTexts openingBalances{};
  // The months the month-by-month table shows before this press.
  TrendMonthTexts monthsShown{};

  const JournalView& Journal() const;
};

}  // namespace ledgerdesk
