/*
 * The plain book's set-up screen, laid out row by row through AddRow, with its four buttons wired
 * in the constructor: storing the user's name typed in Text1, creating files through a dialog, and
 * going on to Form6 or to Form13.
 */
#include "setup/form4.h"

#include "setup/form6.h"
#include "shell/form13.h"

namespace ledgerdesk {

Form4::Form4(App& app) : SetupScreen(app, "form4", Book::Plain) {
  AddRow({&Label1});
  AddRow({&Label2, &Text1, &Command4});
  AddRow({&Command3});
  AddRow({&Label33});
  AddRow({&Label3});
  AddRow({&Command1});
  AddRow({&Label11});
  AddRow({&Label12, &Label16});
  AddRow({&Label15, &Label17, &Command2});
  Command4.onClick([this] { Command4_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form4::Command4_Click() { StoreUserName(Text1); }

void Form4::Command1_Click() { CreateFileThroughDialog(Text1, "form4"); }

void Form4::Command2_Click() { GoTo<Form6>(); }

void Form4::Command3_Click() { GoTo<Form13>(); }

}  // namespace ledgerdesk
