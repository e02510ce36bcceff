#include "shell/form19.h"

namespace ledgerdesk {

Form19::Form19(App& app) : Screen(app, "Form19") {
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label7, &Text1, &Label10, &Command6});
  AddRow({&Label11});
  AddRow({&Label3, &Command1});
  AddRow({&Label4, &Command2});
  AddRow({&Label5, &Command3});
  AddRow({&Label6, &Command4});
  AddRow({&Command5});
  Command6.onClick([this] { Command6_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

// The rate and navigation handlers come with the screens they lead to.
void Form19::Command6_Click() {}
void Form19::Command1_Click() {}
void Form19::Command2_Click() {}
void Form19::Command3_Click() {}
void Form19::Command4_Click() {}

void Form19::Command5_Click() { app_.desktop().EndProgram(); }

}  // namespace ledgerdesk
