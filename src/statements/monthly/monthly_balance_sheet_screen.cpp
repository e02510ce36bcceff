#include "statements/monthly/monthly_balance_sheet_screen.h"

#include "app/book_screens.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyBalanceSheetScreen::MonthlyBalanceSheetScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      book_(book),
      layout_(StatementPartsOf(book).monthlyBalanceSheet) {
  Dress(MonthlyBalanceSheetLookOf(book).look);
}

std::array<Label*, kMonthsInYear> MonthlyBalanceSheetScreen::SlotLabels() {
  return {&(this->*MonthlyBalanceSheetLookOf(*OwnBook()).januarySlot),
          &Label3, &Label4, &Label5, &Label6, &Label7, &Label8,
          &Label9, &Label10, &Label11, &Label12, &Label13};
}

void MonthlyBalanceSheetScreen::Form_Load() {
  LayOutBalanceSheetStatement(MSFlexGrid1, layout_.columns);
}

void MonthlyBalanceSheetScreen::Command1_Click() {
  BookMenu(app_, book_).Show();
  Hide();
}

void MonthlyBalanceSheetScreen::Command14_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

void MonthlyBalanceSheetScreen::Command15_Click() {
  ReportingSystemErrors([this] {
    PrepareMonthlyStatements(app_, book_, *this, MonthlyPreparer::BalanceSheetReturn);
  });
}

void MonthlyBalanceSheetScreen::MonthButton_Click(int month) {
  const MonthSlot& slot = monthProfitSlots_.Month(month);
  if (!slot.IsComputed()) {
    app_.desktop().MsgBox(std::string(kPressTheComputedMonthMessage), std::string(kProductTitle));
    return;
  }
  const std::string& income = *slot.IncomeText();
  ComputeThenCommit(MSFlexGrid1, [&] {
    const StatementInputs inputs = GatherBalanceSheetInputs(app_, book_, MSFlexGrid1, layout_);
    return BalanceSheetCells(book_, MonthlyBalanceSheetFigures(inputs, month, income), layout_,
                             income);
  });
}

}  // namespace ledgerdesk
