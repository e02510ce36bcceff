#include "statements/monthly/monthly_balance_sheet_screen.h"

#include "app/book_screens.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/shared/statement_inputs_of.h"

namespace ledgerdesk {

void MonthlyBalanceSheetScreen::ComputeMonth(Grid& grid, const MonthSlots& slots, int month) {
  const MonthSlot& slot = slots.Month(month);
  if (!slot.IsComputed()) {
    app_.desktop().MsgBox(std::string(kPressTheComputedMonthMessage), std::string(kProductTitle));
    return;
  }
  const std::string& income = *slot.IncomeText();
  ComputeThenCommit(grid, [&] {
    const StatementInputs inputs = GatherBalanceSheetInputs(app_, book_, grid, Layout());
    return BalanceSheetCells(book_, MonthlyBalanceSheetFigures(inputs, month, income), Layout(),
                             income);
  });
}

void MonthlyBalanceSheetScreen::BackToProfitAndLoss() {
  ReportingSystemErrors([this] {
    PrepareMonthlyStatements(app_, book_, *this, MonthlyPreparer::BalanceSheetReturn);
  });
}

void MonthlyBalanceSheetScreen::BackToMenu() {
  BookMenu(app_, book_).Show();
  Hide();
}

void MonthlyBalanceSheetScreen::PrintSheet(const Grid& grid) {
  PrintStatement(grid, Layout().print);
}

}  // namespace ledgerdesk
