/*
 * Stacks the plain book's second explanation page one control per row, button on top; its button
 * returns to the plain menu.
 */
#include "shell/form15.h"

#include "shell/form13.h"

namespace ledgerdesk {

Form15::Form15(App& app) : Screen(app, "Form15", Book::Plain) {
  AddRow({&Command1});
  AddRow({&Label6});
  AddRow({&Label7});
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label4});
  AddRow({&Label5});
  Command1.onClick([this] { Command1_Click(); });
}

void Form15::Command1_Click() { GoTo<Form13>(); }

}  // namespace ledgerdesk
