#pragma once

#include <string>

#include "app/screen.h"
#include "books/book.h"
#include "platform/grid.h"

namespace ledgerdesk {

// What the month-by-month tables of both books do alike, each on its own
// grid: the four quarter buttons and the way back to the book's menu.
class TrendScreen : public Screen {
 public:
  TrendScreen(App& app, std::string name, Book book)
      : Screen(app, std::move(name), book), book_(book) {}

 protected:
  // A quarter button (1 .. 4). Refused with its own words while an earlier
  // month of a journal line is not shown; otherwise the whole quarter is
  // computed from the book's journal (and the taxed book's rate, read anew)
  // and only then written. Any failure shows the input error box and leaves
  // every cell as it was.
  void FillQuarter(Grid& table, int quarter);

  // "メニュー": the table is emptied, header and legend too, for the menu
  // prepares it afresh; then the book's menu is shown and this screen hidden.
  void BackToMenu(Grid& table);

  // The table lives only while it is shown: however the screen is left (its
  // close box too), the table is emptied, so that no month of one visit is
  // taken as an earlier month by a quarter of the next.
  void EmptyWhenLeft(Grid& table);

 private:
  Book book_;
};

}  // namespace ledgerdesk
