#include "setup/form18.h"

#include "setup/form20.h"
#include "shell/form19.h"

namespace ledgerdesk {

Form18::Form18(App& app) : SetupScreen(app, "Form18", Book::Taxed) {
  AddRow({&Label1});
  AddRow({&Label3, &Text1, &Command4});
  AddRow({&Command1});
  AddRow({&Label5, &Command2});
  AddRow({&Label4});
  AddRow({&Label6});
  AddRow({&Label7});
  AddRow({&Label8, &Command3});
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command1.onClick([this] { Command1_Click(); });
}

void Form18::Command4_Click() { StoreUserName(Text1); }

void Form18::Command2_Click() { CreateFileThroughDialog(Text1, "form18"); }

void Form18::Command3_Click() {
  // The account screen opens whatever becomes of the name, which the taxed
  // book stores on its way there; this screen stays shown under the account
  // screen until its own menu button.
  app_.screen<Form20>().Show();
  StoreUserName(Text1);
}

void Form18::Command1_Click() { GoTo<Form19>(); }

}  // namespace ledgerdesk
