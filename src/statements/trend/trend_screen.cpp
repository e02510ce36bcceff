#include "statements/trend/trend_screen.h"

#include "app/book_screens.h"
#include "statements/shared/statement_cells.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/trend_quarter.h"

namespace ledgerdesk {

void TrendScreen::FillQuarter(Grid& table, int quarter) {
  const TrendMonthTexts shown = TrendMonthsShown(table.Cells(), book_);
  if (!EarlierMonthsShown(shown, quarter)) {
    app_.desktop().MsgBox(std::string(kTrendOrderMessage), std::string(kProductTitle));
    return;
  }
  CellTexts cells;
  const bool computed = Guarded([&] {
    const StatementInputs inputs = GatherTrendInputs(app_, book_, table, shown);
    cells = TrendQuarterCells(book_, ComputeTrendQuarter(inputs, quarter));
  });
  if (computed) WriteCells(table.Cells(), cells);
}

void TrendScreen::BackToMenu(Grid& table) {
  table.Clear();
  BookMenu(app_, book_).Show();
  Hide();
}

void TrendScreen::EmptyWhenLeft(Grid& table) {
  Subscribe([&table](Event event) {
    if (event == Event::Hidden) table.Clear();
  });
}

}  // namespace ledgerdesk
