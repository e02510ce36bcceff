#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// The plain book's balance-sheet account table: account names, opening
// balances, totals; stored as data03b.txt.
class Form6 : public AccountScreen {
 public:
  explicit Form6(App& app);

  Label Label1{"Label1", "貸借対照表（資産負債調）"};
  // The names row.
  Label Label3{"Label3", "コードＮＯ"};
  ListBox List1{"List1"};
  Label Label4{"Label4", "勘定科目の登録"};
  TextBox Text1{"Text1"};
  Label Label5{"Label5", "全角入力"};
  CommandButton Command2{"Command2", "Ｏ　Ｋ"};
  // The amounts row.
  Label Label6{"Label6", "コードＮＯ"};
  ListBox List2{"List2"};
  Label Label7{"Label7", "開始残高の登録"};
  TextBox Text2{"Text2"};
  Label Label8{"Label8", "半角入力"};
  CommandButton Command3{"Command3", "Ｏ　Ｋ"};
  // The OpeningBalanceSheet: rows 1-24 accounts, row 25 totals.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.tables(Book::Plain).openingBalances};
  // The warning that the totals differ (red, empty at first).
  Label Label2{"Label2"};
  TextBox Text3{"Text3", "コード番号は、選択した数字をクリックして、青色に反転させてください。"};
  CommandButton Command1{"Command1", "次 頁"};
  CommandButton Command4{"Command4", "ファイル開"};
  CommandButton Command5{"Command5", "保　存"};
  CommandButton Command6{"Command6", "メニュー"};
  CommandButton Command7{"Command7", "印 刷"};

  void Form_Load();
  void Command2_Click();  // registers the name
  void Command3_Click();  // registers the opening balance
  void Command5_Click();  // totals, warning, save
  void Command1_Click();  // save, then Form7
  void Command4_Click();  // reload data03b.txt
  void Command6_Click();  // back to Form13, saving nothing
  void Command7_Click();  // print
};

}  // namespace ledgerdesk
