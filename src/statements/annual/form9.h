#pragma once

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The plain book's statements menu: prepares and opens the annual, monthly
// and month-by-month statements.
class Form9 : public Screen {
 public:
  explicit Form9(App& app);

  Label Label1{"Label1", "損益計算書"};
  Label Label2{"Label2", "貸借対照表"};
  Label Label3{"Label3", "年次損益計算書"};
  Label Label4{"Label4", "年次貸借対照表"};
  CommandButton Command1{"Command1", "ＯＫ"};
  Label Label5{"Label5", "月次損益計算書"};
  Label Label6{"Label6", "月次貸借対照表"};
  CommandButton Command2{"Command2", "ＯＫ"};
  Label Label7{"Label7", "月次推移損益計算書*****************"};
  CommandButton Command3{"Command3", "ＯＫ"};
  CommandButton Command5{"Command5", "申告・相談有料サポート窓口"};

  void Command1_Click();  // annual statements
  void Command2_Click();  // monthly statements
  void Command3_Click();  // month-by-month table
  void Command5_Click();  // paid-support corner
};

}  // namespace ledgerdesk
