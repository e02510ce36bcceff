#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/trend/trend_screen.h"

namespace ledgerdesk {

// The plain book's month-by-month profit-and-loss: each month's own figure
// for every line, filled one quarter at a time.
class Form8 : public TrendScreen {
 public:
  explicit Form8(App& app);

  Label Label1{"Label1", "月次推移損益計算書"};
  Label Label2{"Label2", "単月毎の損益を示します"};
  Label Label3{"Label3", "１月から順番にクリックしてください"};
  TextBox Text1{"Text1",
                "データ量が多いと表示に時間がかかります。ゆっくり操作してください。誤作動の原因になります。",
                TextBox::Lines::Multi};
  CommandButton Command1{"Command1", "1月～3月"};
  CommandButton Command4{"Command4", "4月～6月"};
  CommandButton Command2{"Command2", "7月～9月"};
  CommandButton Command5{"Command5", "10月～12月"};
  // The TrendPLGrid: lines 1-24; code, name, months 1-12, legend name and
  // legend code.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, 16};
  CommandButton Command3{"Command3", "メニュー"};

  void Form_Load();
  void Command1_Click();
  void Command4_Click();
  void Command2_Click();
  void Command5_Click();
  void Command3_Click();
};

}  // namespace ledgerdesk
