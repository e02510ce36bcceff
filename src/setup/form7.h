#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// The plain book's profit-and-loss account table: the 24 lines, six of them
// named by the user; stored as data03p.txt.
class Form7 : public AccountScreen {
 public:
  explicit Form7(App& app);

  ListBox List1{"List1"};
  TextBox Text1{"Text1"};
  TextBox Text2{"Text2", "コード番号は、選択した数字をクリックして、青色に反転させてください。"};
  Label Label1{"Label1", "損益計算書"};
  Label Label2{"Label2", "不動産所得用（税務申告と同じ名称を使用）"};
  Label Label3{"Label3", "勘定科目入力"};
  CommandButton Command1{"Command1", "O  K"};
  CommandButton Command4{"Command4", "保 存"};
  CommandButton Command5{"Command5", "ファイル開"};
  CommandButton Command6{"Command6", "メニュー"};
  CommandButton Command2{"Command2", "印 刷"};
  // The PLAccountList: row r is line r, code 690 + 10 * r.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.tables(Book::Plain).plAccounts};

  void Form_Load();
  void Command1_Click();  // registers the name
  void Command4_Click();  // save
  void Command5_Click();  // reload data03p.txt
  void Command6_Click();  // save, then Form13
  void Command2_Click();  // print

  // The table goes back to the menu stored, by "メニュー" as by the close box.
  bool StoredForClosing() override;
};

}  // namespace ledgerdesk
