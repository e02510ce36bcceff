#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"

namespace ledgerdesk {

// The plain book's annual balance sheet: year-end balances of every account,
// the year's income and the totals of both sides.
class Form11 : public AnnualStatementScreen {
 public:
  explicit Form11(App& app);

  Label Label1{"Label1", "年次貸借対照表"};
  Label Label2{"Label2", "金額表示"};
  CommandButton Command1{"Command1", "Ｏ　Ｋ"};
  CommandButton Command2{"Command2", "メニュー"};
  CommandButton Command3{"Command3", "印　刷"};
  CommandButton Command5{"Command5", "申告・相談サポート窓口"};
  // The AnnualBalanceSheetGrid: assets left, liabilities and capital right.
  Grid MSFlexGrid1{"MSFlexGrid1", kAnnualBalanceSheetRows, 6};

  void Form_Load();
  void Command1_Click();  // the year-end balances
  void Command2_Click();  // back to the book menu
  void Command3_Click();  // print
  void Command5_Click();  // support corner
};

}  // namespace ledgerdesk
