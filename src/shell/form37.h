/*
 * Declares the plain book's paid-support corner: a heading, four topic buttons and two ways back.
 * One way leads to the journal screen, which the click reloads first; the other leads to the plain
 * menu.
 */
#pragma once

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The paid-support corner with its four topics.
class Form37 : public Screen {
 public:
  explicit Form37(App& app);

  Label Label1{"Label1", "個人用　有料サポートコーナー"};
  CommandButton Command1{"Command1", "1.　記帳に関する有料電話サポート"};
  CommandButton Command2{"Command2", "2.　所得税の有料申告サポート***"};
  CommandButton Command3{"Command3", "3.　税務相談の有料サポート******"};
  CommandButton Command4{"Command4", "4.　記帳の出来ない人への有料サポート"};
  CommandButton Command5{"Command5", "入力画面に戻る"};
  CommandButton Command6{"Command6", "メニューに戻る"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
};

}  // namespace ledgerdesk
