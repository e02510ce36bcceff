#include "statements/annual/form9.h"

#include "setup/data_files.h"
#include "setup/grid_file.h"
#include "shell/form37.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"

namespace ledgerdesk {

Form9::Form9(App& app) : Screen(app, "Form9") {
  AddRow({&Label1, &Label2});
  AddRow({&Label3, &Label4, &Command1});
  AddRow({&Label5, &Label6, &Command2});
  AddRow({&Label7, &Command3});
  AddRow({&Command5});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

// The annual pair: the profit and loss shown, the balance sheet prepared
// behind it, both from the saved account files and without figures.
void Form9::Command1_Click() {
  ReportingSystemErrors([this] {
    Grid& pl = app_.screen<Form10>().MSFlexGrid1;
    LoadGridFile(pl, app_.Path(data_files::kPlainPLAccounts));
    app_.screen<Form10>().Show();
    Hide();
    Grid& sheet = app_.screen<Form11>().MSFlexGrid1;
    LoadGridFile(sheet, app_.Path(data_files::kPlainOpeningBalances));
    for (int r = 1; r < pl.Rows(); ++r) pl.setTextMatrix(r, 2, "");
    for (int r = 1; r < sheet.Rows(); ++r) sheet.setTextMatrix(r, 2, "");
    for (int r = 1; r < sheet.Rows(); ++r) sheet.setTextMatrix(r, 5, "");
  });
}

// The statement buttons come with the statement screens they prepare.
void Form9::Command2_Click() {}
void Form9::Command3_Click() {}

void Form9::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
