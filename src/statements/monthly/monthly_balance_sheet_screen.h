#pragma once

#include <array>
#include <string>

#include "books/book.h"
#include "common/month_day.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/observed_value.h"
#include "statements/monthly/monthly_balance_sheet_look.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

// The monthly balance sheet of either book: the balance sheet at the end of
// the month whose button is pressed. Each book draws it its own way
// (MonthlyBalanceSheetLookOf) and names it its own way (Form12, Form30,
// below).
class MonthlyBalanceSheetScreen : public StatementScreen {
 protected:
  MonthlyBalanceSheetScreen(App& app, std::string name, Book book);

 private:
  // First, since the widgets below take their captions and sizes from them.
  const Book book_;
  const MonthlyBalanceSheetLayout& layout_;
  const MonthlyBalanceSheetLook& look_;

 public:
  Label Label1{"Label1", "月次貸借対照表"};
  TextBox Text1{"Text1", look_.notice.caption, TextBox::Lines::Multi};
  CommandButton Command2{"Command2", look_.months[0].caption};
  CommandButton Command3{"Command3", look_.months[1].caption};
  CommandButton Command4{"Command4", look_.months[2].caption};
  CommandButton Command5{"Command5", look_.months[3].caption};
  CommandButton Command6{"Command6", look_.months[4].caption};
  CommandButton Command7{"Command7", look_.months[5].caption};
  CommandButton Command8{"Command8", look_.months[6].caption};
  CommandButton Command9{"Command9", look_.months[7].caption};
  CommandButton Command10{"Command10", look_.months[8].caption};
  CommandButton Command11{"Command11", look_.months[9].caption};
  CommandButton Command12{"Command12", look_.months[10].caption};
  CommandButton Command13{"Command13", look_.months[11].caption};
  // The month to press here, as the monthly profit-and-loss last named it
  // (BookState::monthHint); empty until it names one.
  Label Label14{"Label14"};
  CommandButton Command15{"Command15", "前頁に戻る"};
  CommandButton Command1{"Command1", "メニュー"};
  CommandButton Command14{"Command14", "印　刷"};
  // The MonthlyBalanceSheetGrid: rows 1-24 accounts, row 25 totals.
  Grid MSFlexGrid1{"MSFlexGrid1", 26, layout_.Cols()};
  // Each month's pre-deduction income as the monthly profit-and-loss handed
  // it over (BookState::monthIncomes; January in the label the book names,
  // February in Label3 ... December in Label13), each named after itself
  // until its month is handed over; never shown.
  Label Label3{"Label3", "Label3"};
  Label Label4{"Label4", "Label4"};
  Label Label5{"Label5", "Label5"};
  Label Label6{"Label6", "Label6"};
  Label Label7{"Label7", "Label7"};
  Label Label8{"Label8", "Label8"};
  Label Label9{"Label9", "Label9"};
  Label Label10{"Label10", "Label10"};
  Label Label11{"Label11", "Label11"};
  Label Label12{"Label12", "Label12"};
  Label Label13{"Label13", "Label13"};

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
  // January's hidden slot, named as the book names it (Label2, Label15).
  Label januarySlot_{look_.januarySlotName, look_.januarySlotName};

 private:
  // The month buttons and the slots' labels, January first.
  std::array<CommandButton*, kMonthsInYear> monthButtons_{
      &Command2, &Command3, &Command4,  &Command5,  &Command6,  &Command7,
      &Command8, &Command9, &Command10, &Command11, &Command12, &Command13};
  std::array<Label*, kMonthsInYear> slotLabels_{&januarySlot_, &Label3, &Label4, &Label5,
                                                &Label6,       &Label7, &Label8, &Label9,
                                                &Label10,      &Label11, &Label12, &Label13};
  // The slot labels and the hint follow the book's state.
  Subscription incomesShown_;
  Subscription hintShown_;
};

// The plain book's monthly balance sheet.
class Form12 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form12(App& app) : MonthlyBalanceSheetScreen(app, "Form12", Book::Plain) {}
  // January's income, handed over by the monthly profit and loss.
  Label& Label2 = januarySlot_;
};

// The taxed book's monthly balance sheet.
class Form30 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form30(App& app) : MonthlyBalanceSheetScreen(app, "Form30", Book::Taxed) {}
  // January's income, handed over by the monthly profit and loss.
  Label& Label15 = januarySlot_;
};

}  // namespace ledgerdesk
