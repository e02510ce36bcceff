#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"

namespace ledgerdesk {

// The taxed book's annual profit and loss: the year's figures net of
// consumption tax, the blue-form special deduction, the way on to the
// balance sheet, printing.
class Form27 : public AnnualStatementScreen {
 public:
  explicit Form27(App& app);

  Label Label1{"Label1", "年次損益計算書"};
  Label Label2{"Label2", "不動産所得用（税務申告と同じ名称を使用）"};
  Label Label4{"Label4", "金額表示"};
  CommandButton Command1{"Command1", "Ｏ  Ｋ"};
  Label Label3{"Label3",
               "青色申告特別控除額を選択してください。  ６５万円・１０万円 どちらかを選択。"};
  ListBox List1{"List1"};
  Label Label5{"Label5", "貸借対照表は次ページ"};
  CommandButton Command2{"Command2", "Ｏ　Ｋ"};
  CommandButton Command3{"Command3", "印　刷"};
  // The AnnualPLGrid: lines 1-24 with code, name, tax class (hidden) and amount.
  Grid MSFlexGrid1{"MSFlexGrid1", kAnnualPLRows, 4};

  void Form_Load();
  void Command1_Click();  // lines 1-21 from the year's journal, net of tax
  void List1_Click();     // lines 22-23: the special deduction
  void Command2_Click();  // on to the balance sheet
  void Command3_Click();  // print
};

}  // namespace ledgerdesk
