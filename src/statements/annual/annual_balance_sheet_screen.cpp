#include "statements/annual/annual_balance_sheet_screen.h"

#include <string>

#include "app/book_screens.h"
#include "shell/form37.h"
#include "statements/annual_balance_sheet.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/shared/statement_screens.h"

namespace ledgerdesk {

AnnualBalanceSheetScreen::AnnualBalanceSheetScreen(App& app, std::string name, Book book)
    : AnnualStatementScreen(app, std::move(name), book) {
  Dress(AnnualBalanceSheetLookOf(book));
}

void AnnualBalanceSheetScreen::Form_Load() {
  LayOutBalanceSheetStatement(MSFlexGrid1, Sheet().columns);
}

void AnnualBalanceSheetScreen::Command1_Click() {
  const Grid& pl = StatementScreensOf(book_).annualPLGrid(app_);
  const int plAmount = StatementPartsOf(book_).annualPL.amount;
  // On refusal the message is shown and the grid keeps its cells.
  if (!RequireComputedIncome(pl, plAmount)) return;
  // Line 21 of the profit and loss as it stands, separators and all.
  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, plAmount);
  ComputeThenCommit(MSFlexGrid1, [&] {
    const StatementInputs inputs = GatherBalanceSheetInputs(app_, book_, MSFlexGrid1, Sheet());
    return BalanceSheetCells(book_, AnnualBalanceSheetFigures(inputs, income), Sheet(), income);
  });
}

void AnnualBalanceSheetScreen::Command2_Click() {
  // The menu is shown before this screen is hidden.
  BookMenu(app_, book_).Show();
  Hide();
}

void AnnualBalanceSheetScreen::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

void AnnualBalanceSheetScreen::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
