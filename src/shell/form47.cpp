/*
 * Stacks the plain book's support corner one control per row; its only button leads to the
 * paid-support corner.
 */
#include "shell/form47.h"

#include "shell/form37.h"

namespace ledgerdesk {

Form47::Form47(App& app) : Screen(app, "Form47", Book::Plain) {
  // The texts are for reading only.
  Text1.setLocked(true);
  Text2.setLocked(true);
  AddRow({&Label1});
  AddRow({&Text1});
  AddRow({&Label2});
  AddRow({&Label3});
  AddRow({&Label4});
  AddRow({&Label5});
  AddRow({&Label6});
  AddRow({&Label7});
  AddRow({&Label8});
  AddRow({&Text2});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

void Form47::Command1_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
