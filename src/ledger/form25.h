/*
 * Declares the taxed ledger screen's widgets, each built with its name and caption, and the
 * handlers the constructor binds to the buttons; the handlers hand these widgets to LedgerScreen's
 * shared routines.
 */
#pragma once

#include "ledger/ledger_screen.h"
#include "platform/controls.h"
#include "platform/grid.h"

namespace ledgerdesk {

// The taxed book's account ledger, with the input-tax and output-tax ledgers.
class Form25 : public LedgerScreen {
 public:
  explicit Form25(App& app);

  Label Label1{"Label1", "画面元帳"};
  CommandButton Command5{"Command5", "仮払消費税"};
  CommandButton Command6{"Command6", "仮受消費税"};
  CommandButton Command4{"Command4", "印　刷"};
  CommandButton Command3{"Command3", "メニュー"};
  Label Label2{"Label2", "勘定科目"};
  TextBox Text1{"Text1"};
  Label Label3{"Label3", "半角小文字使用"};
  CommandButton Command1{"Command1", "O　K"};
  // Label4 starts empty; the listing routines write into it, and printing takes its title from it.
  Label Label4{"Label4"};
  CommandButton Command2{"Command2", "クリアー"};
  CommandButton Command7{"Command7", "ヘルプ"};
  Grid MSFlexGrid1{"MSFlexGrid1", 2, 8};

  void Form_Load();
  void Command5_Click();
  void Command6_Click();
  void Command4_Click();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
  void Command7_Click();
};

}  // namespace ledgerdesk
