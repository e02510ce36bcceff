#pragma once

#include <array>
#include <string>

#include "books/book.h"
#include "common/month_day.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "platform/observed_value.h"
#include "statements/monthly/monthly_balance_sheet_look.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/shared/statement_screen.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

// The monthly balance sheet of either book: the balance sheet at the end of
// the month whose button is pressed. Each book draws it its own way
// (MonthlyBalanceSheetLookOf) and names it its own way (Form12, Form30,
// below).
class MonthlyBalanceSheetScreen : public StatementScreen {
 public:
  Label Label1{"Label1"};
  TextBox Text1{"Text1"};
  CommandButton Command2{"Command2"};
  CommandButton Command3{"Command3"};
  CommandButton Command4{"Command4"};
  CommandButton Command5{"Command5"};
  CommandButton Command6{"Command6"};
  CommandButton Command7{"Command7"};
  CommandButton Command8{"Command8"};
  CommandButton Command9{"Command9"};
  CommandButton Command10{"Command10"};
  CommandButton Command11{"Command11"};
  CommandButton Command12{"Command12"};
  CommandButton Command13{"Command13"};
  // The month buttons, January first.
  static constexpr std::array<CommandButton MonthlyBalanceSheetScreen::*, kMonthsInYear>
      kMonthButtons = {&MonthlyBalanceSheetScreen::Command2,  &MonthlyBalanceSheetScreen::Command3,
                       &MonthlyBalanceSheetScreen::Command4,  &MonthlyBalanceSheetScreen::Command5,
                       &MonthlyBalanceSheetScreen::Command6,  &MonthlyBalanceSheetScreen::Command7,
                       &MonthlyBalanceSheetScreen::Command8,  &MonthlyBalanceSheetScreen::Command9,
                       &MonthlyBalanceSheetScreen::Command10, &MonthlyBalanceSheetScreen::Command11,
                       &MonthlyBalanceSheetScreen::Command12, &MonthlyBalanceSheetScreen::Command13};
  // The month to press here, as the monthly profit-and-loss last named it
  // (BookState::monthHint); empty until it names one.
  Label Label14{"Label14"};
  CommandButton Command15{"Command15"};
  CommandButton Command1{"Command1"};
  CommandButton Command14{"Command14"};
  // The MonthlyBalanceSheetGrid: rows 1-24 accounts, row 25 totals.
  // It shows the book's monthly balance sheet
  // (StatementsState::monthlyBalanceSheet).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.statements(book_).monthlyBalanceSheet};
  // Each month's pre-deduction income as the monthly profit-and-loss handed
  // it over (BookState::monthIncomes; January in the label the book names,
  // the plain book's Label2 or the taxed book's Label15; February in Label3
  // ... December in Label13), each named after itself until its month is
  // handed over; never shown.
  Label Label2{"Label2"};
  Label Label15{"Label15"};
  Label Label3{"Label3"};
  Label Label4{"Label4"};
  Label Label5{"Label5"};
  Label Label6{"Label6"};
  Label Label7{"Label7"};
  Label Label8{"Label8"};
  Label Label9{"Label9"};
  Label Label10{"Label10"};
  Label Label11{"Label11"};
  Label Label12{"Label12"};
  Label Label13{"Label13"};

  void Form_Load();
  // "メニュー": the book's menu; nothing is cleared or saved.
  void Command1_Click();
  // "印　刷": the grid as it stands; a failing printer is reported.
  void Command14_Click();
  // "前頁に戻る": both monthly screens prepared afresh from the saved account
  // files, the profit and loss shown and this screen hidden.
  void Command15_Click();
  // A month button: the balance sheet at the end of `month`. A month whose
  // profit and loss was not handed over in this run is refused with its own
  // message; any other failure shows the input error box. Either way no cell
  // changes: the whole sheet is worked out before the first cell is written.
  void MonthButton_Click(int month);

 protected:
  MonthlyBalanceSheetScreen(App& app, std::string name, Book book);

 private:
  // The slots' labels, January first.
  std::array<Label*, kMonthsInYear> SlotLabels();

  const MonthlyBalanceSheetLayout& layout_;
  // The slot labels and the hint follow the book's state.
  Subscription incomesShown_;
  Subscription hintShown_;
};

// The plain book's monthly balance sheet.
class Form12 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form12(App& app) : MonthlyBalanceSheetScreen(app, "Form12", Book::Plain) {}
};

// The taxed book's monthly balance sheet.
class Form30 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form30(App& app) : MonthlyBalanceSheetScreen(app, "Form30", Book::Taxed) {}
};

}  // namespace ledgerdesk
