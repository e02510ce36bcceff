/*
 * Declares the plain book's main menu: a title, an edition label and six buttons. The constructor
 * in form13.cpp wires each button to its handler and stacks the controls in the order it adds
 * them.
 */
#pragma once

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The plain book's main menu.
class Form13 : public Screen {
 public:
  explicit Form13(App& app);

  Label menue{"menue", "ソラミ会計 不動産所得用"};
  Label Label2{"Label2", "消費税非対応版"};
  CommandButton Command4{"Command4", "説明事項"};
  CommandButton Command5{"Command5", "基本事項入力"};
  CommandButton Command2{"Command2", "仕訳入力・元帳"};
  CommandButton Command3{"Command3", "試　算　表"};
  CommandButton Command6{"Command6", "サポートコーナー"};
  CommandButton Command7{"Command7", "終　　了"};

  void Command4_Click();
  void Command5_Click();
  void Command2_Click();
  void Command3_Click();
  void Command6_Click();
  void Command7_Click();
};

}  // namespace ledgerdesk
