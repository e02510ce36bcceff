#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"

namespace ledgerdesk {

// The taxed book's annual balance sheet: year-end balances, net of
// consumption tax on the taxable assets, with the input-tax and output-tax
// rows, the year's income and the totals of both sides.
class Form28 : public AnnualStatementScreen {
 public:
  explicit Form28(App& app);

  Label Label1{"Label1", "年次貸借対照表"};
  Label Label2{"Label2", "金額表示"};
  CommandButton Command1{"Command1", "ＯＫ"};
  CommandButton Command2{"Command2", "メニュー"};
  CommandButton Command3{"Command3", "印　刷"};
  // The AnnualBalanceSheetGrid, with a hidden tax-class column on each side.
  Grid MSFlexGrid1{"MSFlexGrid1", kAnnualBalanceSheetRows, 8};

  void Form_Load();
  void Command1_Click();  // the year-end balances
  void Command2_Click();  // back to the book menu
  void Command3_Click();  // print
};

}  // namespace ledgerdesk
