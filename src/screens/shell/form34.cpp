#include "shell/form34.h"

#include "shell/form17.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

Form34::Form34(App& app) : Screen(app, "Form34", std::nullopt, Opening::OnTop) {
  using S = Form34;
  Dress(Look<S>{.parts = {
      {.widget = &S::Label1, .words = "作者紹介コーナー", .row = 0},
      {.widget = &S::Image1, .words = "logo", .row = 1},
      {.widget = &S::Label2, .words = page_texts::kAboutProgram, .row = 1},
      {.widget = &S::Command1, .words = "戻る", .handler = &S::Command1_Click, .row = 2}}});
}

// Back to the edition screen, also when a book was opened meanwhile.
void Form34::Command1_Click() { GoTo<Form17>(); }

}  // namespace ledgerdesk
