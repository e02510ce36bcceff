#include "statements/monthly/monthly_balance_sheet_screen.h"

#include "app/book_screens.h"
#include "platform/print_layout.h"
#include "statements/monthly/monthly_preparation.h"

namespace ledgerdesk {

void MonthlyBalanceSheetScreen::ComputeMonth(Grid& grid, const MonthSlots& slots, int month) {
  const MonthSlot& slot = slots.Month(month);
  if (!slot.IsComputed()) {
    app_.desktop().MsgBox(std::string(kPressTheComputedMonthMessage), std::string(kProductTitle));
    return;
  }
  CellTexts cells;
  if (!Guarded([&] {
        cells = MonthlyBalanceSheetCells(app_, Layout(), month, grid, *slot.IncomeText());
      })) {
    return;
  }
  WriteCells(grid, cells);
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
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, Layout().print); });
}

}  // namespace ledgerdesk
