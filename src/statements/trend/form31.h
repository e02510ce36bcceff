#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/trend/trend_screen.h"

namespace ledgerdesk {

// The taxed book's month-by-month profit-and-loss: each month's own figure
// for every line, taxable sides net of tax, filled one quarter at a time.
class Form31 : public TrendScreen {
 public:
  explicit Form31(App& app);

  TextBox Text1{"Text1",
                "データ量が多いと、表示に時間がかかり\r\nます。ゆっくり操作してください。誤作動\r\n"
                "の原因になります。\r\n",
                TextBox::Lines::Multi};
  Label Label1{"Label1", "月次推移損益計算書"};
  Label Label2{"Label2", "単月毎の損益を示します"};
  Label Label3{"Label3", "１月から順番にクリックしてください"};
  CommandButton Command1{"Command1", "１月～３月"};
  CommandButton Command4{"Command4", "４月～６月"};
  CommandButton Command2{"Command2", "７月～９月"};
  CommandButton Command5{"Command5", "１０月～１２月"};
  CommandButton Command3{"Command3", "メニュー"};
  // The TrendPLGrid: lines 1-24; code, name, tax class (hidden), months 1-12,
  // legend name and legend code.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, 17};

  void Command1_Click();
  void Command4_Click();
  void Command2_Click();
  void Command5_Click();
  void Command3_Click();
};

}  // namespace ledgerdesk
