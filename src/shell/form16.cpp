#include "shell/form16.h"

#include "journal/form2.h"

namespace ledgerdesk {

Form16::Form16(App& app) : Screen(app, "Form16", Book::Plain, Opening::OnTop) {
  AddRow({&Label1});
  AddRow({&Label4});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

// Back to the journal screen, even when the user has left it meanwhile: it
// still holds its journal.
void Form16::Command1_Click() { GoTo<form2>(); }

}  // namespace ledgerdesk
