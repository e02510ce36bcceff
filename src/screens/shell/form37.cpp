#include "shell/form37.h"

#include "app/book_screens.h"
#include "shell/form13.h"
#include "shell/form38.h"
#include "shell/form39.h"
#include "shell/form40.h"
#include "shell/form41.h"
#include "shell/journal_load.h"

namespace ledgerdesk {

Form37::Form37(App& app) : Screen(app, "Form37", Book::Plain) {
  using S = Form37;
  // The four topics one under the other; the two ways back side by side.
  Dress(Look<S>{.parts = {
      {.widget = &S::Label1, .words = "個人用　有料サポートコーナー", .row = 0},
      {.widget = &S::Command1, .words = "1.　記帳に関する有料電話サポート", .handler = &S::Command1_Click, .row = 1},
      {.widget = &S::Command2, .words = "2.　所得税の有料申告サポート***", .handler = &S::Command2_Click, .row = 2},
      {.widget = &S::Command3, .words = "3.　税務相談の有料サポート******", .handler = &S::Command3_Click, .row = 3},
      {.widget = &S::Command4, .words = "4.　記帳の出来ない人への有料サポート", .handler = &S::Command4_Click,
       .row = 4},
      {.widget = &S::Command5, .words = "入力画面に戻る", .handler = &S::Command5_Click, .row = 5},
      {.widget = &S::Command6, .words = "メニューに戻る", .handler = &S::Command6_Click, .row = 5}}});
}

void Form37::Command1_Click() { GoTo<Form38>(); }
void Form37::Command2_Click() { GoTo<Form39>(); }
void Form37::Command3_Click() { GoTo<Form40>(); }
void Form37::Command4_Click() { GoTo<Form41>(); }

// The journal screen is always entered with its journal, also when this
// corner was reached from the menu before the journal was ever opened; a
// journal that cannot be read is reported and this corner stays.
void Form37::Command5_Click() {
  if (Told(LoadJournal(app_, Book::Plain))) GoTo(ScreensOf(Book::Plain).journal(app_));
}

void Form37::Command6_Click() { GoTo<Form13>(); }

}  // namespace ledgerdesk
