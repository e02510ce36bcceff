#include "shell/form37.h"

#include "journal/form2.h"
#include "shell/form13.h"
#include "shell/form38.h"
#include "shell/form39.h"
#include "shell/form40.h"
#include "shell/form41.h"
#include "shell/journal_load.h"

namespace ledgerdesk {

Form37::Form37(App& app) : Screen(app, "Form37", Book::Plain) {
  AddRow({&Label1});
  AddRow({&Command1});
  AddRow({&Command2});
  AddRow({&Command3});
  AddRow({&Command4});
  AddRow({&Command5, &Command6});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
}

void Form37::Command1_Click() { GoTo<Form38>(); }
void Form37::Command2_Click() { GoTo<Form39>(); }
void Form37::Command3_Click() { GoTo<Form40>(); }
void Form37::Command4_Click() { GoTo<Form41>(); }

// The journal screen is always entered with its journal, also when this
// corner was reached from the menu before the journal was ever opened; a
// journal that cannot be read is reported and this corner stays.
void Form37::Command5_Click() {
  if (ReportingSystemErrors([this] { LoadJournal(app_, Book::Plain); })) GoTo<form2>();
}

void Form37::Command6_Click() { GoTo<Form13>(); }

}  // namespace ledgerdesk
