#pragma once

#include "platform/controls.h"
#include "setup/setup_screen.h"

namespace ledgerdesk {

// The plain book's set-up screen: the user's name, file creation, and the way
// on to the account screens.
class Form4 : public SetupScreen {
 public:
  explicit Form4(App& app);

  Label Label1{"Label1", "基　本　事　項"};
  Label Label2{"Label2", "氏　　　名"};
  TextBox Text1{"Text1"};  // the user's name
  CommandButton Command4{"Command4", "登　録"};
  CommandButton Command3{"Command3", "メニュー"};
  Label Label33{"Label33", "ファイルの作成"};
  Label Label3{"Label3",
               "「hinoki」というフォルダーの中に,「data03p」と「data03b」と「data03c」と「data03aa」"
               "と「data03no」というファイルがあるか確認してください。無ければ作成してください。　"};
  CommandButton Command1{"Command1", "実　行"};
  Label Label11{"Label11", "利用する会計の内容"};
  Label Label12{"Label12", "1.個人不動産"};
  Label Label16{"Label16", "消費税なし"};
  Label Label15{"Label15", "勘定科目登録"};
  Label Label17{"Label17", "開始残高入力"};
  CommandButton Command2{"Command2", "実　行"};

  void Command4_Click();  // stores the name
  void Command1_Click();  // file creation
  void Command2_Click();  // on to Form6
  void Command3_Click();  // back to Form13
};

}  // namespace ledgerdesk
