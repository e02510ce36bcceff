#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// The taxed book's profit-and-loss account table: the 24 lines with their
// tax classes, six of them named by the user; stored as data03p2.txt.
class Form21 : public AccountScreen {
 public:
  explicit Form21(App& app);

  Label Label1{"Label1", "損益計算書"};
  Label Label2{"Label2", "不動産所得用（税務申告と同様の勘定科目を使用）"};
  // The registration row.
  Label Label5{"Label5", "コードNO"};
  ListBox List2{"List2"};  // the user-named lines' codes
  Label Label3{"Label3", "勘定科目入力"};
  TextBox Text1{"Text1"};
  Label Label4{"Label4", "消費税"};
  ListBox List1{"List1"};  // the tax classes
  CommandButton Command1{"Command1", "O K"};
  TextBox Text2{"Text2", "コード番号等は、選択した数字等をクリックして、青色に反転させてください。"};
  CommandButton Command5{"Command5", "保　存"};
  CommandButton Command4{"Command4", "ファイル開"};
  CommandButton Command2{"Command2", "メニュー"};
  CommandButton Command3{"Command3", "印　刷"};
  // The taxed PLAccountList: code, name, class and a hidden fourth column.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.tables(Book::Taxed).plAccounts};

  void Form_Load();
  void Command1_Click();  // registers the name and the class
  void Command5_Click();  // save
  void Command4_Click();  // reload data03p2.txt
  void Command2_Click();  // save, then Form19
  void Command3_Click();  // print

  // The table goes back to the menu stored, by "メニュー" as by the close box.
  bool StoredForClosing() override;
};

}  // namespace ledgerdesk
