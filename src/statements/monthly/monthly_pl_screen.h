#pragma once

#include <string>

#include "books/book.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/monthly_pl.h"
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

// What the monthly profit-and-loss screens of both books do alike, each with
// its own grid and month label and its book's layout.
class MonthlyPLScreen : public StatementScreen {
 public:
  MonthlyPLScreen(App& app, std::string name, Book book);

 protected:
  // A month button: the statement year to date up to the month's end, then
  // the hand-over to the balance sheet. A failure shows the input error box
  // and changes nothing: not the grid, the month label, the slot or the hint.
  void ComputeMonth(int month, Grid& statement, Label& monthLabel);

  const Book book_;
  const MonthlyPLLayout& layout_;
};

}  // namespace ledgerdesk
