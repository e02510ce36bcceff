#include "statements/trend/trend_screen.h"

#include "app/book_screens.h"
#include "statements/shared/statement_cells.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/trend_quarter.h"

namespace ledgerdesk {

TrendScreen::TrendScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book) {
  Dress(TrendLookOf(book));
  // The table lives only while it is shown: however the screen is left (its
  // close box too), the table is emptied, so that no month of one visit is
  // taken as an earlier month by a quarter of the next.
  Subscribe([this](Event event) {
    if (event == Event::Hidden) MSFlexGrid1.Clear();
  });
}

void TrendScreen::Quarter_Click(int quarter) {
  const TrendMonthTexts shown = TrendMonthsShown(MSFlexGrid1.Cells(), book_);
  if (!EarlierMonthsShown(shown, quarter)) {
    app_.desktop().MsgBox(std::string(kTrendOrderMessage), std::string(kProductTitle));
    return;
  }
  CellTexts cells;
  const bool computed = Guarded([&] {
    const StatementInputs inputs = GatherTrendInputs(app_, book_, MSFlexGrid1, shown);
    cells = TrendQuarterCells(book_, ComputeTrendQuarter(inputs, quarter));
  });
  if (computed) WriteCells(MSFlexGrid1.Cells(), cells);
}

void TrendScreen::Command3_Click() {
  MSFlexGrid1.Clear();
  BookMenu(app_, book_).Show();
  Hide();
}

}  // namespace ledgerdesk
