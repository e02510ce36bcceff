#pragma once

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The taxed book's main menu, with the consumption-tax rate.
class Form19 : public Screen {
 public:
  explicit Form19(App& app);

  Label Label1{"Label1", "ソラミ会計 不動産所得用"};
  Label Label2{"Label2", "消費税対応版"};
  Label Label7{"Label7", "消費税の税率設定"};
  TextBox Text1{"Text1"};
  Label Label10{"Label10", "%"};
  CommandButton Command6{"Command6", "OK"};
  Label Label11{"Label11",
                "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷してデータをバックアップし、"
                "さらに削除してから、新税率を入れてください。"};
  Label Label3{"Label3", "説明事項"};
  CommandButton Command1{"Command1", "OK"};
  Label Label4{"Label4", "基本事項入力"};
  CommandButton Command2{"Command2", "OK"};
  Label Label5{"Label5", "仕訳入力・元帳"};
  CommandButton Command3{"Command3", "OK"};
  Label Label6{"Label6", "試　算　表"};
  CommandButton Command4{"Command4", "OK"};
  CommandButton Command5{"Command5", "終　　了"};

  // The box of the book's consumption-tax rate, which opening the book fills
  // from the rate file.
  TextBox& RateBox() { return Text1; }

  void Command6_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
};

}  // namespace ledgerdesk
