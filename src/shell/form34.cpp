#include "shell/form34.h"

#include "shell/form17.h"

namespace ledgerdesk {

Form34::Form34(App& app) : Screen(app, "Form34", std::nullopt, Opening::OnTop) {
  AddRow({&Label1});
  AddRow({&Image1, &Label2});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

// Back to the edition screen, also when a book was opened meanwhile.
void Form34::Command1_Click() { GoTo<Form17>(); }

}  // namespace ledgerdesk
