#pragma once

#include "platform/controls.h"
#include "setup/setup_screen.h"

namespace ledgerdesk {

// The taxed book's set-up screen: the user's name, file creation, and the way
// on to the account screens (it stays shown under them).
class Form18 : public SetupScreen {
 public:
  explicit Form18(App& app);

  Label Label1{"Label1", "基　本　事　項"};
  Label Label3{"Label3", "氏　　名"};
  TextBox Text1{"Text1"};  // the user's name
  CommandButton Command4{"Command4", "登録"};
  CommandButton Command1{"Command1", "メニュー"};
  Label Label5{"Label5", "ファイルの作成"};
  CommandButton Command2{"Command2", "実　行"};
  Label Label4{"Label4",
               "Cドライブの「hinoki」というフォルダーの中に,　「data03p2」と「data03b2」と「data03c2」と"
               "　「data03aa」と「data03no2」というファイルがあるか確認してください。無ければ作成してくだ"
               "さい。　"};
  Label Label6{"Label6", "利用する会計の内容"};
  Label Label7{"Label7", "1.　個人不動産　消費税対応"};
  Label Label8{"Label8", "勘定科目登録・開始残高入力を行います"};
  CommandButton Command3{"Command3", "実　行"};

  void Command4_Click();  // stores the name
  void Command2_Click();  // file creation
  void Command3_Click();  // Form20 on top, then stores the name
  void Command1_Click();  // back to Form19
};

}  // namespace ledgerdesk
