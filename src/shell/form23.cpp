/*
 * Stacks the taxed book's second explanation page one control per row, button on top; its button
 * returns to the taxed menu.
 */
#include "shell/form23.h"

#include "shell/form19.h"

namespace ledgerdesk {

Form23::Form23(App& app) : Screen(app, "Form23", Book::Taxed) {
  AddRow({&Command1});
  AddRow({&Label5});
  AddRow({&Label6});
  AddRow({&Label7});
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label4});
  Command1.onClick([this] { Command1_Click(); });
}

void Form23::Command1_Click() { GoTo<Form19>(); }

}  // namespace ledgerdesk
