/*
 * Runs either book's monthly profit and loss, dressed from that book's look. A month button fills
 * the grid through PressMonthlyPL. "次頁" shows the book's monthly balance sheet and hides this
 * screen, and the print button prints the grid using the layout's print settings.
 */
#include "statements/monthly/monthly_pl_screen.h"

#include "app/book_reading.h"
#include "statements/statement_presses.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_screens.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyPLScreen::MonthlyPLScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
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
  const Answer<std::string> label =
      PressMonthlyPL(app_.book(book_), app_.statements(book_), month, TaxRateFile(app_));
  // The month label takes the answer's text only when Told accepts the answer; otherwise its
  // caption stays as it was.
  if (Told(label)) MonthLabel().setCaption(*label);
}

}  // namespace ledgerdesk
