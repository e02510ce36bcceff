#include "statements/trend/trend_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "statements/book_statements.h"

namespace ledgerdesk {

TrendScreen::TrendScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book) {
  Dress(TrendLookOf(book));
  // The table lives only while it is shown: however the screen is left (its
  // close box too), the table is emptied, so that no month of one visit is
  // taken as an earlier month by a quarter of the next.
  Subscribe([this](Event event) {
    if (event == Event::Hidden) MSFlexGrid1.Clear();
  });
}

void TrendScreen::Quarter_Click(int quarter) {
  ComputeOrRefuse(MSFlexGrid1, [this, quarter] {
    return TrendQuarterTableCells(app_.book(book_), app_.statements(book_), quarter,
                                  TaxRateFile(app_));
  });
}

void TrendScreen::Command3_Click() {
  MSFlexGrid1.Clear();
  BookMenu(app_, book_).Show();
  Hide();
}

}  // namespace ledgerdesk
