#pragma once

#include "ledger/ledger_screen.h"
#include "platform/controls.h"
#include "platform/grid.h"

namespace ledgerdesk {

// The plain book's account ledger: one account's journal lines in date order
// with the opening balance and a running balance.
class Form3 : public LedgerScreen {
 public:
  explicit Form3(App& app);

  Label Label6{"Label6", "画面元帳"};
  Label Label1{"Label1", "科目コード"};
  TextBox Text1{"Text1"};
  Label Label5{"Label5", "半角小文字"};
  CommandButton Command1{"Command1", "ＯＫ"};
  Label Label4{"Label4"};
  CommandButton Command3{"Command3", "クリアー"};
  Grid MSFlexGrid1{"MSFlexGrid1", 2, 8};
  CommandButton Command4{"Command4", "印　刷"};
  CommandButton Command2{"Command2", "メニュー"};
  CommandButton Command6{"Command6", "申告・相談有料サポート窓口"};

  void Form_Load();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command2_Click();
  void Command6_Click();
};

}  // namespace ledgerdesk
