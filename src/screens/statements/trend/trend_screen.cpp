#include "statements/trend/trend_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "statements/statement_presses.h"
#include "statements/statement_preparation.h"

namespace ledgerdesk {

TrendScreen::TrendScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book) {
  Dress(TrendLookOf(book));
  // However the screen is left (its close box too), the table is emptied
  // (ClearTrendTable).
  Subscribe([this](Event event) {
    if (event == Event::Hidden) ClearTrendTable(app_.statements(book_));
  });
}

void TrendScreen::Quarter_Click(int quarter) {
  Told(PressTrendQuarter(app_.book(book_), app_.statements(book_), quarter, TaxRateFile(app_)));
}

void TrendScreen::Command3_Click() {
  ClearTrendTable(app_.statements(book_));
  BookMenu(app_, book_).Show();
  Hide();
}

}  // namespace ledgerdesk
