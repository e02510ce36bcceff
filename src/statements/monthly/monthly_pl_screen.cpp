#include "statements/monthly/monthly_pl_screen.h"

#include "statements/monthly/month_slot.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyPLScreen::MonthlyPLScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      book_(book),
      layout_(StatementPartsOf(book).monthlyPL) {}

void MonthlyPLScreen::ComputeMonth(int month, Grid& statement, Label& monthLabel) {
  ComputeThenCommit(
      [&] {
        return MonthlyPLCellsOf(MonthlyPLFigures(GatherPLInputs(app_, book_, statement), month),
                                layout_, month);
      },
      [&](const MonthlyPLCells& pl) {
        // The hand-over: the amounts, the month label, the month's slot and
        // the hint on the book's balance sheet. Nothing here can fail.
        monthLabel.setCaption(pl.monthLabel);
        WriteCells(statement.Cells(), pl.cells);
        const StatementScreens& screens = StatementScreensOf(book_);
        screens.monthSlots(app_).Month(pl.month).HandOver(pl.income);
        screens.monthHint(app_).setCaption(pl.hint);
      });
}

}  // namespace ledgerdesk
