#include "shell/form32.h"

namespace ledgerdesk {

Form32::Form32(App& app) : Screen(app, "Form32", Book::Taxed, Opening::OnTop) {
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label3});
  AddRow({&Label4});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

// Only the page goes away; the ledger under it is still there.
void Form32::Command1_Click() { Hide(); }

}  // namespace ledgerdesk
