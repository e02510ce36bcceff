/*
 * Runs either book's annual balance-sheet screen. It dresses itself from the book's look, sizes
 * the grid columns on load, computes the year-end balances into the book's statements and prints
 * the grid. From there it goes back to the book menu or to the support corner.
 */
#include "statements/annual/annual_balance_sheet_screen.h"

#include <string>

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "shell/form37.h"
#include "statements/statement_presses.h"

namespace ledgerdesk {

AnnualBalanceSheetScreen::AnnualBalanceSheetScreen(App& app, std::string name, Book book)
    : AnnualStatementScreen(app, std::move(name), book) {
  Dress(AnnualBalanceSheetLookOf(book));
}

void AnnualBalanceSheetScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, Sheet().columns);
}

void AnnualBalanceSheetScreen::Command1_Click() {
  Told(PressAnnualBalanceSheet(app_.book(book_), app_.statements(book_), TaxRateFile(app_)));
}

void AnnualBalanceSheetScreen::Command2_Click() {
  BookMenu(app_, book_).Show();
  Hide();
}

void AnnualBalanceSheetScreen::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

// Only the plain book's look places Command5, so only that book's screen reaches this handler.
void AnnualBalanceSheetScreen::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
