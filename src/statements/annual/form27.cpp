#include "statements/annual/form27.h"

#include "statements/annual/annual_pl.h"
#include "statements/annual/form28.h"
#include "statements/annual/special_deduction.h"

namespace ledgerdesk {
namespace {

const AnnualPLLayout& Sheet() { return TaxedAnnualPL(); }

}  // namespace

Form27::Form27(App& app) : AnnualStatementScreen(app, "Form27") {
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label4, &Command1});
  AddRow({&Label3});
  AddRow({&List1});
  AddRow({&Label5, &Command2});
  AddRow({&Command3});
  AddRow({&MSFlexGrid1});
  Command1.onClick([this] { Command1_Click(); });
  List1.onClick([this] { List1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form27::Form_Load() {
  LayOutAnnualPLGrid(MSFlexGrid1, Sheet());
  List1.AddItem(std::string(kDeduction650k));
  List1.AddItem(std::string(kDeduction100k));
}

void Form27::Command1_Click() {
  ComputeThenCommit(MSFlexGrid1, [this] { return AnnualPLCells(app_, Sheet(), MSFlexGrid1); });
}

void Form27::List1_Click() { ApplySpecialDeduction(MSFlexGrid1, Sheet().amount, List1); }

void Form27::Command2_Click() { GoTo<Form28>(); }

void Form27::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

}  // namespace ledgerdesk
