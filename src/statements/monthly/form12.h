#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/monthly/month_slot.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"

namespace ledgerdesk {

// The plain book's monthly balance sheet: the balance sheet at the end of the
// month whose button is pressed.
class Form12 : public MonthlyBalanceSheetScreen {
 public:
  explicit Form12(App& app);

  Label Label1{"Label1", "月次貸借対照表"};
  TextBox Text1{"Text1", "指定された月以外はクリックしないでください。誤作動いたします。",
                TextBox::Lines::Multi};
  CommandButton Command2{"Command2", "1月"};
  CommandButton Command3{"Command3", "２月"};
  CommandButton Command4{"Command4", "３月"};
  CommandButton Command5{"Command5", "４月"};
  CommandButton Command6{"Command6", "５月"};
  CommandButton Command7{"Command7", "６月"};
  CommandButton Command8{"Command8", "７月"};
  CommandButton Command9{"Command9", "８月"};
  CommandButton Command10{"Command10", "９月"};
  CommandButton Command11{"Command11", "１０月"};
  CommandButton Command12{"Command12", "１１月"};
  CommandButton Command13{"Command13", "１２月"};
  // The month to press here, as the monthly profit-and-loss last named it;
  // empty until it names one.
  Label Label14{"Label14"};
  CommandButton Command15{"Command15", "前頁に戻る"};
  CommandButton Command1{"Command1", "メニュー"};
  CommandButton Command14{"Command14", "印　刷"};
  // The MonthlyBalanceSheetGrid: rows 1-24 accounts, row 25 totals.
  Grid MSFlexGrid1{"MSFlexGrid1", 26, 6};
  // Each month's pre-deduction income as the monthly profit-and-loss handed
  // it over (January in Label2 ... December in Label13); never shown.
  Label Label2{"Label2", "Label2"};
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
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();

  // Each month's income as the monthly profit and loss handed it over, or
  // "not computed"; mirrored on Label2 ... Label13.
  MonthSlots& MonthProfitSlots() { return monthProfitSlots_; }
  const MonthSlots& MonthProfitSlots() const { return monthProfitSlots_; }

 private:
  MonthSlots monthProfitSlots_{{&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8,
                                &Label9, &Label10, &Label11, &Label12, &Label13}};
};

}  // namespace ledgerdesk
