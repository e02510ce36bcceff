#include "shell/form13.h"

#include "journal/form2.h"
#include "setup/form4.h"
#include "shell/form14.h"
#include "shell/form47.h"
#include "shell/journal_load.h"
#include "statements/annual/form9.h"

namespace ledgerdesk {

Form13::Form13(App& app) : Screen(app, "Form13", Book::Plain) {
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

void Form13::Command4_Click() { GoTo<Form14>(); }
void Form13::Command5_Click() { GoTo<Form4>(); }

// The journal screen is entered with the journal as last saved; a journal
// that cannot be read is reported and the menu stays.
void Form13::Command2_Click() {
  if (ReportingSystemErrors([this] { LoadJournal(app_, Book::Plain); })) GoTo<form2>();
}

// Every statement reads the journal from the (hidden) journal screen's grid.
void Form13::Command3_Click() {
  if (ReportingSystemErrors([this] { LoadJournal(app_, Book::Plain); })) GoTo<Form9>();
}

void Form13::Command6_Click() { GoTo<Form47>(); }

void Form13::Command7_Click() { app_.desktop().EndProgram(); }

}  // namespace ledgerdesk
