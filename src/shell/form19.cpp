#include "shell/form19.h"

#include "books/book_parts.h"
#include "books/grid_file.h"
#include "journal/form24.h"
#include "setup/form18.h"
#include "shell/form22.h"
#include "shell/journal_load.h"
#include "statements/annual/form26.h"

namespace ledgerdesk {

Form19::Form19(App& app) : Screen(app, "Form19", Book::Taxed) {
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

// Stores the rate exactly as typed; the taxed computations read the file,
// never the box. Characters the file cannot hold are refused and a file that
// cannot be written is reported; either way the box keeps its text.
void Form19::Command6_Click() {
  if (RefuseUnstorableText(Text1.Text())) return;
  ReportingSystemErrors([this] {
    WriteOneLineFile(app_.Path(PartsOf(Book::Taxed).files.taxRate), Text1.Text());
  });
}

void Form19::Command1_Click() { GoTo<Form22>(); }
void Form19::Command2_Click() { GoTo<Form18>(); }

// The journal screen is entered with the journal as last saved; a journal
// that cannot be read is reported and the menu stays.
void Form19::Command3_Click() {
  if (ReportingSystemErrors([this] { LoadJournal(app_, Book::Taxed); })) GoTo<Form24>();
}

// Every statement reads the journal from the (hidden) journal screen's grid.
void Form19::Command4_Click() {
  if (ReportingSystemErrors([this] { LoadJournal(app_, Book::Taxed); })) GoTo<Form26>();
}

void Form19::Command5_Click() { app_.desktop().EndProgram(); }

}  // namespace ledgerdesk
