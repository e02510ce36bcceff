#include "shell/form48.h"

namespace ledgerdesk {

Form48::Form48(App& app) : Screen(app, "Form48", Book::Taxed, Opening::OnTop) {
  AddRow({&Label1});
  AddRow({&Label4});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

// Only the page goes away; the journal screen under it is still there.
void Form48::Command1_Click() { Hide(); }

}  // namespace ledgerdesk
