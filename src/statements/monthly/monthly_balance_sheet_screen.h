#pragma once

#include <string>

#include "books/book.h"
#include "platform/grid.h"
#include "statements/monthly/month_slot.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/shared/statement_screen.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

// What the monthly balance-sheet screens of both books do alike, each on its
// own grid and month slots.
class MonthlyBalanceSheetScreen : public StatementScreen {
 protected:
  MonthlyBalanceSheetScreen(App& app, std::string name, Book book)
      : StatementScreen(app, std::move(name), book), book_(book) {}

  const MonthlyBalanceSheetLayout& Layout() const {
    return StatementPartsOf(book_).monthlyBalanceSheet;
  }

  // A month button: the balance sheet at the end of `month`. A month whose
  // profit and loss was not handed over in this run is refused with its own
  // message; any other failure shows the input error box. Either way no cell
  // changes: the whole sheet is worked out before the first cell is written.
  void ComputeMonth(Grid& grid, const MonthSlots& slots, int month);

  // "前頁に戻る": both monthly screens prepared afresh from the saved account
  // files, the profit and loss shown and this screen hidden.
  void BackToProfitAndLoss();

  // "メニュー": the book's menu; nothing is cleared or saved.
  void BackToMenu();

  // "印　刷": the grid as it stands; a failing printer is reported.
  void PrintSheet(const Grid& grid);

 private:
  Book book_;
};

}  // namespace ledgerdesk
