#include "statements/annual/form26.h"

#include "setup/data_files.h"
#include "setup/grid_file.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"

namespace ledgerdesk {

Form26::Form26(App& app) : Screen(app, "Form26") {
  AddRow({&Label1, &Label2});
  AddRow({&Label3, &Label4, &Command1});
  AddRow({&Label5, &Label6, &Command2});
  AddRow({&Label7, &Command3});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form26::Command1_Click() {
  ReportingSystemErrors([this] {
    Hide();
    Grid& pl = app_.screen<Form27>().MSFlexGrid1;
    LoadGridFile(pl, app_.Path(data_files::kTaxedPLAccounts));
    for (int r = 1; r < pl.Rows(); ++r) pl.setTextMatrix(r, 3, "");
    app_.screen<Form27>().Show();
    Grid& sheet = app_.screen<Form28>().MSFlexGrid1;
    LoadGridFile(sheet, app_.Path(data_files::kTaxedOpeningBalances));
    for (int r = 1; r < sheet.Rows(); ++r) sheet.setTextMatrix(r, 3, "");
    for (int r = 1; r < sheet.Rows(); ++r) sheet.setTextMatrix(r, 7, "");
  });
}

// The statement buttons come with the statement screens they prepare.
void Form26::Command2_Click() {}
void Form26::Command3_Click() {}

}  // namespace ledgerdesk
