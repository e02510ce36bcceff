#include "shell/form32.h"

namespace ledgerdesk {

Form32::Form32(App& app) : Screen(app, "Form32", Book::Taxed, Opening::OnTop) {
  using S = Form32;
  Dress(Look<S>{.parts = {
      {.widget = &S::Label1, .words = "画面元帳の使い方", .row = 0},
      {.widget = &S::Label2, .words = "1.勘定科目コードを入力し、「ＯＫ」をクリック", .row = 1},
      {.widget = &S::Label3,
       .words = "2.別の勘定科目を表示するには、「クリアー」をクリックし、「1」を　　繰り返す", .row = 2},
      {.widget = &S::Label4,
       .words = "3.仮払消費税と仮受消費税は、別にクリックボタンを設定してある　ので、それをクリックする",
       .row = 3},
      {.widget = &S::Command1, .words = "閉じる", .handler = &S::Command1_Click, .row = 4}}});
}

// Only the page goes away; the ledger under it is still there.
void Form32::Command1_Click() { Hide(); }

}  // namespace ledgerdesk
