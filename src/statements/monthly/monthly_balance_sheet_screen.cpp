/*
 * Builds either book's monthly balance sheet screen from that book's look and layout. It places
 * the widgets in tab order and wires the buttons. It also follows the book's state, so handed-over
 * incomes land on the hidden slot labels and the month hint on Label14. A month button works out
 * the sheet through MonthlyBalanceSheetCells inside ComputeOrRefuse. The return button prepares
 * both monthly screens again.
 */
#include "statements/monthly/monthly_balance_sheet_screen.h"

#include <utility>
#include <vector>

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "app/shown_state.h"
#include "statements/book_statements.h"
#include "statements/monthly/month_buttons.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/shared/statement_grids.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

MonthlyBalanceSheetScreen::MonthlyBalanceSheetScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book),
      book_(book),
      layout_(StatementPartsOf(book).monthlyBalanceSheet),
      look_(MonthlyBalanceSheetLookOf(book)) {
  setBackColor(look_.backColor);
  ApplyLook(Label1, look_.title);
  ApplyLook(Text1, look_.notice);
  ApplyLook(Label14, look_.hint);
  // The hint reads over two lines in the gap it leaves between March and
  // April.
  Label14.setWordWrap(true);
  ApplyLook(MSFlexGrid1, look_.grid);
  // Only colours the look sets are applied; the taxed look leaves both unset, so its grid keeps
  // its default colours.
  if (look_.gridFixedBackColor) MSFlexGrid1.setBackColorFixed(*look_.gridFixedBackColor);
  if (look_.gridBeyondBackColor) MSFlexGrid1.setBackColorBkg(*look_.gridBeyondBackColor);
  ApplyLook(Command15, look_.back);
  ApplyLook(Command1, look_.menu);
  ApplyLook(Command14, look_.print);

  // In the picture's order, which is the TAB order: the title and the
  // notice, January to June, the hint, July to December, the sheet, the
  // three buttons under the months and the profit slots, which all stand in
  // one corner and are never shown.
  const std::vector<Placed> months = SetUpMonthButtons(
      monthButtons_, look_.months, [this](int month) { MonthButton_Click(month); });
  // months is January first, so the seventh entry is July; the hint goes between June and July in
  // tab order.
  const auto july = months.begin() + 6;
  std::vector<Placed> places{{&Label1, look_.title.place}, {&Text1, look_.notice.place}};
  places.insert(places.end(), months.begin(), july);
  places.push_back({&Label14, look_.hint.place});
  places.insert(places.end(), july, months.end());
  places.insert(places.end(), {{&MSFlexGrid1, look_.grid.place},
                               {&Command15, look_.back.place},
                               {&Command1, look_.menu.place},
                               {&Command14, look_.print.place}});
  // All twelve slots share one corner place, since they are hidden and only carry text.
  constexpr Place kSlot{120, 120, 735, 255};
  for (Label* slot : slotLabels_) {
    slot->setVisible(false);
    places.push_back({slot, kSlot});
  }
  PlaceWidgets(look_.area, std::move(places));
  Command1.onClick([this] { Command1_Click(); });
  Command14.onClick([this] { Command14_Click(); });
  Command15.onClick([this] { Command15_Click(); });
  BookState& state = app_.book(book_);
  // Only months the state has a value for get their caption; any other slot keeps its own name as
  // its caption.
  incomesShown_ = state.monthIncomes.Follow([this](const MonthIncomes& handedOver) {
    for (int month = 1; month <= kMonthsInYear; ++month) {
      if (const std::optional<std::string>& income = handedOver.Of(month)) {
        slotLabels_[static_cast<std::size_t>(month - 1)]->setCaption(*income);
      }
    }
  });
  hintShown_ = ShowOn(Label14, state.monthHint);
}

void MonthlyBalanceSheetScreen::Form_Load() {
  LayOutBalanceSheetStatement(MSFlexGrid1, layout_.columns);
}

void MonthlyBalanceSheetScreen::Command1_Click() {
  // The menu is shown before this screen hides.
  BookMenu(app_, book_).Show();
  Hide();
}

void MonthlyBalanceSheetScreen::Command14_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

void MonthlyBalanceSheetScreen::Command15_Click() {
  // Preparation errors go through ReportingSystemErrors instead of leaving this handler.
  ReportingSystemErrors([this] {
    PrepareMonthlyStatements(app_, book_, *this, MonthlyPreparer::BalanceSheetReturn);
  });
}

void MonthlyBalanceSheetScreen::MonthButton_Click(int month) {
  // The sheet is worked out from the book's state, the codes read back from the grid's current
  // cells, the pressed month and the tax-rate file.
  ComputeOrRefuse(MSFlexGrid1, [this, month] {
    return MonthlyBalanceSheetCells(app_.book(book_),
                                    BalanceSheetCodes(MSFlexGrid1.Cells(), layout_), month,
                                    TaxRateFile(app_));
  });
}

}  // namespace ledgerdesk
