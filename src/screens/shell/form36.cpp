#include "shell/form36.h"

#include "shell/form17.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

Form36::Form36(App& app) : Screen(app, "Form36", std::nullopt, Opening::OnTop) {
  using S = Form36;
  Dress(Look<S>{.parts = {
      {.widget = &S::RichTextBox1, .words = page_texts::kFilingSupport, .row = 0},
      {.widget = &S::Command2, .words = "戻る", .handler = &S::Command2_Click, .row = 1}}});
}

// Back to the edition screen, also when a book was opened meanwhile.
void Form36::Command2_Click() { GoTo<Form17>(); }

}  // namespace ledgerdesk
