/*
 * Stacks the taxed book's first explanation page one control per row, button on top; the button
 * opens the second page.
 */
#include "shell/form22.h"

#include "shell/form23.h"

namespace ledgerdesk {

Form22::Form22(App& app) : Screen(app, "Form22", Book::Taxed) {
  AddRow({&Command1});
  AddRow({&Label3});
  AddRow({&Label4});
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label5});
  AddRow({&Label7});
  Command1.onClick([this] { Command1_Click(); });
}

void Form22::Command1_Click() { GoTo<Form23>(); }

}  // namespace ledgerdesk
