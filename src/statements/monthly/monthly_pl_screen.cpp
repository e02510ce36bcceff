/*
 * Builds a book's monthly profit-and-loss window from its layout and look, lays its widgets out in
 * TAB order and wires its buttons. A month button first works out the statement up to that month's
 * end, and only then writes the grid, the month label and the hand-over. The next button opens the
 * book's monthly balance sheet, and the print button prints the grid.
 */
#include "statements/monthly/monthly_pl_screen.h"

#include <utility>
#include <vector>

#include "app/book_reading.h"
#include "statements/book_statements.h"
#include "statements/monthly/month_buttons.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyPLScreen::MonthlyPLScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      book_(book),
      layout_(StatementPartsOf(book).monthlyPL),
      look_(MonthlyPLLookOf(book)) {
  // A look without a back colour leaves the form's own; of the two looks, only the taxed one sets
  // one.
  if (look_.backColor) setBackColor(*look_.backColor);
  ApplyLook(Label1, look_.title);
  ApplyLook(Label2, look_.prompt);
  ApplyLook(Text1, look_.notice);
  ApplyLook(MSFlexGrid1, look_.grid);
  ApplyLook(monthLabel_, look_.monthLabel);
  ApplyLook(Command14, look_.next);
  ApplyLook(printButton_, look_.print);

  // In the picture's order, which is the TAB order.
  std::vector<Placed> places{{&Label1, look_.title.place},
                             {&Label2, look_.prompt.place},
                             {&Text1, look_.notice.place}};
  // Where the print button enters the list decides its TAB stop. The taxed look puts it right
  // after the notice, ahead of the months; the plain look puts it last, after the next button.
  const Placed print{&printButton_, look_.print.place};
  if (look_.printBeforeMonths) places.push_back(print);
  const std::vector<Placed> months = SetUpMonthButtons(
      monthButtons_, look_.months, [this](int month) { MonthButton_Click(month); });
  places.insert(places.end(), months.begin(), months.end());
  places.insert(places.end(), {{&MSFlexGrid1, look_.grid.place},
                               {&monthLabel_, look_.monthLabel.place},
                               {&Command14, look_.next.place}});
  if (!look_.printBeforeMonths) places.push_back(print);
  PlaceWidgets(look_.area, std::move(places));
  Command14.onClick([this] { Command14_Click(); });
  printButton_.onClick([this] { PrintButton_Click(); });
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
        return MonthlyPLMonthCells(app_.book(book_), StatementLineCodes(MSFlexGrid1.Cells()),
                                   month, TaxRateFile(app_));
      },
      [&](const MonthlyPLCells& pl) {
        // The amounts, the month label, and the hand-over to the book's
        // balance sheet. Nothing here can fail.
        monthLabel_.setCaption(pl.monthLabel);
        WriteCells(MSFlexGrid1.Cells(), pl.cells);
        HandOverMonth(app_.book(book_), pl);
      });
}

}  // namespace ledgerdesk
