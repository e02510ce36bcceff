#include "statements/trend/trend_screen.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/journal_view.h"
#include "statements/tax_rate_file.h"
#include "statements/trend/trend_quarter.h"

namespace ledgerdesk {

void TrendScreen::FillQuarter(Grid& table, int quarter) {
  if (!EarlierMonthsShown(table, book_, quarter)) {
    app_.desktop().MsgBox(std::string(kTrendOrderMessage), std::string(kProductTitle));
    return;
  }
  TrendQuarterCells cells;
  const bool computed = Guarded([&] {
    // The rate comes first: a rate file it cannot use stops the press before
    // the journal is read.
    PLTaxRate taxRate;
    if (book_ == Book::Taxed) taxRate = ReadTaxRate(app_);
    const std::shared_ptr<const JournalView> view =
        CurrentJournalView(ScreensOf(book_).journal(app_), PartsOf(book_).journal);
    const JournalView& journal = *view;
    cells = ComputeTrendQuarter(journal, table, book_, quarter, taxRate);
  });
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
