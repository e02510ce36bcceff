/*
 * Runs either book's annual profit-and-loss screen. Command1 computes the statement from the
 * journal, picking a List1 item sets the special deduction, and Command2 shows the balance sheet
 * and hides this screen.
 */
#include "statements/annual/annual_pl_screen.h"

#include "app/book_reading.h"
#include "shell/form37.h"
#include "statements/statement_presses.h"
#include "statements/shared/statement_screens.h"
#include "statements/special_deduction.h"

namespace ledgerdesk {

AnnualPLScreen::AnnualPLScreen(App& app, std::string name, Book book)
    : AnnualStatementScreen(app, std::move(name), book) {
  Dress(AnnualPLLookOf(book));
}

// The two deduction choices are added when the screen loads; List1_Click passes the picked item's
// text to PressSpecialDeduction.
void AnnualPLScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, Sheet().columns);
  List1.AddItem(std::string(kDeduction650k));
  List1.AddItem(std::string(kDeduction100k));
}

void AnnualPLScreen::Command1_Click() {
  Told(PressAnnualPL(app_.book(book_), app_.statements(book_), TaxRateFile(app_)));
}

void AnnualPLScreen::List1_Click() {
  Told(PressSpecialDeduction(app_.book(book_), app_.statements(book_), List1.Text()));
}

void AnnualPLScreen::Command2_Click() {
  StatementScreensOf(book_).annualBalanceSheet(app_).Show();
  Hide();
}

void AnnualPLScreen::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

void AnnualPLScreen::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
