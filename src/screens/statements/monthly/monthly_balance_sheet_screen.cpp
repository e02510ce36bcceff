/*
 * Runs either book's monthly balance sheet, dressed from that book's look. The hidden income slots
 * follow the book's monthIncomes, and Label14 follows its monthHint. The buttons lead to the
 * book's menu, print the grid, prepare the monthly screens afresh, or press a month.
 */
#include "statements/monthly/monthly_balance_sheet_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "app/shown_state.h"
#include "statements/statement_presses.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyBalanceSheetScreen::MonthlyBalanceSheetScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      layout_(StatementPartsOf(book).monthlyBalanceSheet) {
  Dress(MonthlyBalanceSheetLookOf(book).look);
  BookState& state = app_.book(book_);
  // Only the months the hand-over carries are written. Any other month keeps its earlier caption,
  // which is its own name until then.
  incomesShown_ = state.monthIncomes.Follow([this](const MonthIncomes& handedOver) {
    const std::array<Label*, kMonthsInYear> slots = SlotLabels();
    for (int month = 1; month <= kMonthsInYear; ++month) {
      if (const std::optional<std::string>& income = handedOver.Of(month)) {
        slots[static_cast<std::size_t>(month - 1)]->setCaption(*income);
      }
    }
  });
  hintShown_ = ShowOn(Label14, state.monthHint);
}

std::array<Label*, kMonthsInYear> MonthlyBalanceSheetScreen::SlotLabels() {
  // January's slot depends on the book, so it is reached through the look's member pointer.
  // February to December always use Label3 to Label13.
  return {&(this->*MonthlyBalanceSheetLookOf(book_).januarySlot),
          &Label3, &Label4, &Label5, &Label6, &Label7, &Label8,
          &Label9, &Label10, &Label11, &Label12, &Label13};
}

void MonthlyBalanceSheetScreen::Form_Load() {
  // Column widths come from the book's layout.
  LayOutColumns(MSFlexGrid1, layout_.columns);
}

void MonthlyBalanceSheetScreen::Command1_Click() {
  BookMenu(app_, book_).Show();
  Hide();
}

void MonthlyBalanceSheetScreen::Command14_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

void MonthlyBalanceSheetScreen::Command15_Click() {
  Told(PrepareMonthlyStatements(app_, book_, *this, MonthlyPreparer::BalanceSheetReturn));
}

void MonthlyBalanceSheetScreen::MonthButton_Click(int month) {
  Told(PressMonthlyBalanceSheet(app_.book(book_), app_.statements(book_), month,
                                TaxRateFile(app_)));
}

}  // namespace ledgerdesk
