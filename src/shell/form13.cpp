#include "shell/form13.h"

namespace ledgerdesk {

Form13::Form13(App& app) : Screen(app, "Form13") {
  AddRow({&menue});
  AddRow({&Label2});
  AddRow({&Command4});
  AddRow({&Command5});
  AddRow({&Command2});
  AddRow({&Command3});
  AddRow({&Command6});
  AddRow({&Command7});
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
}

// The navigation handlers come with the screens they lead to.
void Form13::Command4_Click() {}
void Form13::Command5_Click() {}
void Form13::Command2_Click() {}
void Form13::Command3_Click() {}
void Form13::Command6_Click() {}

void Form13::Command7_Click() { app_.desktop().EndProgram(); }

}  // namespace ledgerdesk
