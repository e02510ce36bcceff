#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "setup/account_screen.h"

namespace ledgerdesk {

// The taxed book's balance-sheet account table: account names, tax classes,
// opening balances, totals; stored as data03b2.txt.
class Form20 : public AccountScreen {
 public:
  explicit Form20(App& app);

  Label Label1{"Label1", "貸借対照表（資産負債調）"};
  TextBox Text3{"Text3",
                "コード番号等は、選択した数字等\nをクリックして、青色に反転させて\nください。",
                TextBox::Lines::Multi};
  // The name row.
  Label Label5{"Label5", "コードNO"};
  ListBox List1{"List1"};
  Label Label2{"Label2", "勘定科目登録"};
  TextBox Text1{"Text1"};
  CommandButton Command1{"Command1", "O　K"};
  Label Label7{"Label7", "全角入力"};
  // The opening-balance row.
  Label Label6{"Label6", "コードNO"};
  ListBox List2{"List2"};
  Label Label3{"Label3", "開始残高登録"};
  TextBox Text2{"Text2"};
  CommandButton Command2{"Command2", "O　K"};
  Label Label10{"Label10", "半角入力"};
  // The tax-class row.
  Label Label9{"Label9", "コードNO"};
  ListBox List4{"List4"};
  Label Label4{"Label4", "消費税の登録"};
  ListBox List3{"List3"};
  CommandButton Command8{"Command8", "O K"};
  CommandButton Command3{"Command3", "次　頁"};
  CommandButton Command4{"Command4", "メニュー"};
  CommandButton Command5{"Command5", "印　刷"};
  CommandButton Command6{"Command6", "ファイル開"};
  CommandButton Command7{"Command7", "保　存"};
  // The taxed OpeningBalanceSheet: rows 1-24 accounts, row 25 totals.
  Grid MSFlexGrid1{"MSFlexGrid1", app_.tables(Book::Taxed).openingBalances};
  // The warning that the totals differ (red, empty at first).
  Label Label8{"Label8"};

  void Form_Load();
  void Command1_Click();  // registers the name
  void Command2_Click();  // registers the opening balance
  void Command8_Click();  // registers the tax class
  void Command7_Click();  // totals, warning, save
  void Command3_Click();  // save, then Form21
  void Command6_Click();  // reload data03b2.txt
  void Command4_Click();  // back to Form19, saving nothing
  void Command5_Click();  // print
};

}  // namespace ledgerdesk
