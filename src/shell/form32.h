#pragma once

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// Help page of the taxed ledger; opens on top of it.
class Form32 : public Screen {
 public:
  explicit Form32(App& app);

  Label Label1{"Label1", "画面元帳の使い方"};
  Label Label2{"Label2", "1.勘定科目コードを入力し、「ＯＫ」をクリック"};
  Label Label3{"Label3", "2.別の勘定科目を表示するには、「クリアー」をクリックし、「1」を　　繰り返す"};
  Label Label4{"Label4", "3.仮払消費税と仮受消費税は、別にクリックボタンを設定してある　ので、それをクリックする"};
  CommandButton Command1{"Command1", "閉じる"};

  void Command1_Click();
};

}  // namespace ledgerdesk
