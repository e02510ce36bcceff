/*
 * Dresses a book's statements menu from its look. Each statement button runs its preparation for
 * this book and reports the answer through Told, and the support button goes to Form37.
 */
#include "statements/annual/statements_menu_screen.h"

#include "shell/form37.h"
#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

StatementsMenuScreen::StatementsMenuScreen(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book) {
  Dress(StatementsMenuLookOf(book));
}

// PrepareAnnualStatements hides this menu only after the preparation succeeds, so a failure leaves
// the menu in place.
void StatementsMenuScreen::Command1_Click() {
  Told(PrepareAnnualStatements(app_, book_, *this));
}

void StatementsMenuScreen::Command2_Click() {
  Told(PrepareMonthlyStatements(app_, book_, *this));
}

void StatementsMenuScreen::Command3_Click() {
  Told(PrepareTrendStatement(app_, book_, *this));
}

void StatementsMenuScreen::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
