#include "statements/trend/trend_screen.h"

#include "app/book_screens.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/trend_quarter.h"

namespace ledgerdesk {

void TrendScreen::FillQuarter(Grid& table, int quarter) {
  if (!EarlierMonthsShown(table, book_, quarter)) {
    app_.desktop().MsgBox(std::string(kTrendOrderMessage), std::string(kProductTitle));
    return;
  }
  TrendQuarterCells cells;
  const bool computed = Guarded(
      [&] { cells = ComputeTrendQuarter(GatherStatementInputs(app_, book_), table, quarter); });
  if (computed) WriteTrendQuarter(table, book_, cells);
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
