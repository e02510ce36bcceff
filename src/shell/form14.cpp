/*
 * Stacks the plain book's first explanation page one control per row, button on top; the button
 * opens the second page.
 */
#include "shell/form14.h"

#include "shell/form15.h"

namespace ledgerdesk {

Form14::Form14(App& app) : Screen(app, "Form14", Book::Plain) {
  AddRow({&Command1});
  AddRow({&Label3});
  AddRow({&Label4});
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label5});
  Command1.onClick([this] { Command1_Click(); });
}

void Form14::Command1_Click() { GoTo<Form15>(); }

}  // namespace ledgerdesk
