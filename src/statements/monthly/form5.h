#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {

// The plain book's monthly profit-and-loss: the statement year to date up to
// the end of the month whose button is pressed.
class Form5 : public MonthlyPLScreen {
 public:
  explicit Form5(App& app);

  Label Label1{"Label1", "月次損益計算書"};
  Label Label2{"Label2", "表示したい月を選んでください。"};
  TextBox Text1{"Text1", "連続して異なる月は、選択できませ\r\nん。誤作動の原因になります。\r\n",
                TextBox::Lines::Multi};
  CommandButton Command1{"Command1", "1月"};
  CommandButton Command2{"Command2", "2月"};
  CommandButton Command3{"Command3", "3月"};
  CommandButton Command4{"Command4", "4月"};
  CommandButton Command5{"Command5", "5月"};
  CommandButton Command6{"Command6", "6月"};
  CommandButton Command7{"Command7", "7月"};
  CommandButton Command8{"Command8", "8月"};
  CommandButton Command9{"Command9", "9月"};
  CommandButton Command10{"Command10", "10月"};
  CommandButton Command11{"Command11", "11月"};
  CommandButton Command12{"Command12", "12月"};
  // The MonthlyPLGrid: lines 1-24 with code, name and amount.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, 3};
  // Names the month whose balance sheet comes next.
  Label Label4{"Label4"};
  CommandButton Command14{"Command14", "次頁"};
  CommandButton Command15{"Command15", "印刷"};

  // The label that names the balance sheet to open next.
  Label& MonthLabel() { return Label4; }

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
  void Command14_Click();
  void Command15_Click();
};

}  // namespace ledgerdesk
