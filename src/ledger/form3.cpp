#include "ledger/form3.h"

#include "ledger/ledger_grid.h"
#include "shell/form13.h"
#include "shell/form37.h"

namespace ledgerdesk {

Form3::Form3(App& app) : Screen(app, "form3") {
  Label5.setForeColor(0xC00000);
  Label4.setForeColor(0x0000FF);
  AddRow({&Label6});
  AddRow({&Label1, &Text1, &Command1, &Label4, &Command3});
  AddRow({&Label5});
  AddRow({&MSFlexGrid1});
  // The three buttons stand one below the other at the left edge.
  AddRow({&Command4});
  AddRow({&Command2});
  AddRow({&Command6});
  Command1.onClick([this] { Command1_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command6.onClick([this] { Command6_Click(); });
}

void Form3::Form_Load() { LayOutLedgerGrid(MSFlexGrid1, PlainLedger()); }

// Listing, clearing and printing come with the ledger itself.
void Form3::Command1_Click() {}
void Form3::Command3_Click() {}
void Form3::Command4_Click() {}

void Form3::Command2_Click() { GoTo<Form13>(); }
void Form3::Command6_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
