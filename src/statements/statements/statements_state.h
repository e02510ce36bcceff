#pragma once

#include "books/book.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// A book's statements as the program holds them while it runs, apart from
// any screen: each statement's cells, which its screen's grid shows. The
// statements menus prepare them from the book's saved account files
// (statement_preparation.h): the codes of every line and side, with the
// names and classes beside them, and no amounts. Each press reads what it
// needs from here (the codes of its lines or sides; the month-by-month
// table also the months it shows) and its screen writes the figures back.
// The App holds one per book beside the book's state (BookState).
class StatementsState {
 public:
  // A book's statements before any preparation: empty but for each balance
  // sheet's left-side codes "100" … "340" in column 0, totals row included,
  // which the opening-balance file pastes over.
  explicit StatementsState(Book which);
  StatementsState(const StatementsState&) = delete;
  StatementsState& operator=(const StatementsState&) = delete;

  const Book book;
  CellTable annualPL;
  CellTable annualBalanceSheet;
  CellTable monthlyPL;
  CellTable monthlyBalanceSheet;
  // Emptied, header and legend too, whenever its screen is left
  // (ClearTrendTable): no month of one visit is an earlier month of the next.
  CellTable trend;
};

}  // namespace ledgerdesk
