#include "shell/form36.h"

#include "shell/form17.h"

namespace ledgerdesk {

Form36::Form36(App& app) : Screen(app, "Form36", std::nullopt, Opening::OnTop) {
  AddRow({&RichTextBox1});
  AddRow({&Command2});
  Command2.onClick([this] { Command2_Click(); });
}

// Back to the edition screen, also when a book was opened meanwhile.
void Form36::Command2_Click() { GoTo<Form17>(); }

}  // namespace ledgerdesk
