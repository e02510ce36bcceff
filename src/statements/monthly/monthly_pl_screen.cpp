#include "statements/monthly/monthly_pl_screen.h"

#include "statements/monthly/month_slot.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyPLScreen::MonthlyPLScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      book_(book),
      layout_(StatementPartsOf(book).monthlyPL),
      look_(MonthlyPLLookOf(book)) {
  Dress(look_.look);
}

void MonthlyPLScreen::Form_Load() { LayOutColumns(MSFlexGrid1, layout_.columns); }

void MonthlyPLScreen::Command14_Click() {
  StatementScreensOf(book_).monthlySheet(app_).Show();
  Hide();
}

void MonthlyPLScreen::PrintButton_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

void MonthlyPLScreen::MonthButton_Click(int month) {
  ComputeThenCommit(
      [&] {
        return MonthlyPLCellsOf(
            MonthlyPLFigures(GatherPLInputs(app_, book_, MSFlexGrid1), month), layout_, month);
      },
      [&](const MonthlyPLCells& pl) {
        // The hand-over: the amounts, the month label, the month's slot and
        // the hint on the book's balance sheet. Nothing here can fail.
        MonthLabel().setCaption(pl.monthLabel);
        WriteCells(MSFlexGrid1.Cells(), pl.cells);
        const StatementScreens& screens = StatementScreensOf(book_);
        screens.monthSlots(app_).Month(pl.month).HandOver(pl.income);
        screens.monthHint(app_).setCaption(pl.hint);
      });
}

}  // namespace ledgerdesk
