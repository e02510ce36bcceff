#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {

// The taxed book's monthly profit-and-loss: the statement year to date up to
// the end of the month whose button is pressed, taxable sides net of tax.
class Form29 : public MonthlyPLScreen {
 public:
  explicit Form29(App& app);

  Label Label1{"Label1", "月次損益計算書"};
  Label Label2{"Label2", "表示したい月を選んでください"};
  TextBox Text1{"Text1", "連続して異なる月を表示することはできません。誤作動の原因になります。",
                TextBox::Lines::Multi};
  CommandButton Command13{"Command13", "印　刷"};
  CommandButton Command1{"Command1", "１月"};
  CommandButton Command2{"Command2", "２月"};
  CommandButton Command3{"Command3", "３月"};
  CommandButton Command4{"Command4", "４月"};
  CommandButton Command5{"Command5", "５月"};
  CommandButton Command6{"Command6", "６月"};
  CommandButton Command7{"Command7", "７月"};
  CommandButton Command8{"Command8", "８月"};
  CommandButton Command9{"Command9", "９月"};
  CommandButton Command10{"Command10", "１０月"};
  CommandButton Command11{"Command11", "１１月"};
  CommandButton Command12{"Command12", "１２月"};
  // The MonthlyPLGrid: lines 1-24 with code, name, tax class (hidden) and
  // amount.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, 4};
  // Names the month whose balance sheet comes next.
  Label Label3{"Label3"};
  CommandButton Command14{"Command14", "次　頁"};

  // The label that names the balance sheet to open next.
  Label& MonthLabel() { return Label3; }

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
};

}  // namespace ledgerdesk
