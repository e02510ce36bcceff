#include "statements/annual/form10.h"

#include "shell/form37.h"
#include "statements/annual/annual_pl.h"
#include "statements/annual/form11.h"
#include "statements/annual/special_deduction.h"

namespace ledgerdesk {
namespace {

const AnnualPLLayout& Sheet() { return PlainAnnualPL(); }

}  // namespace

Form10::Form10(App& app) : AnnualStatementScreen(app, "Form10") {
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label4, &Command1});
  AddRow({&Label3});
  AddRow({&List1});
  AddRow({&Label5, &Command2});
  AddRow({&Command3, &Command5});
  AddRow({&MSFlexGrid1});
  Command1.onClick([this] { Command1_Click(); });
  List1.onClick([this] { List1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

void Form10::Form_Load() {
  LayOutAnnualPLGrid(MSFlexGrid1, Sheet());
  List1.AddItem(std::string(kDeduction650k));
  List1.AddItem(std::string(kDeduction100k));
}

void Form10::Command1_Click() {
  ComputeThenCommit(MSFlexGrid1, [this] { return AnnualPLCells(app_, Sheet(), MSFlexGrid1); });
}

void Form10::List1_Click() { ApplySpecialDeduction(MSFlexGrid1, Sheet().amount, List1); }

void Form10::Command2_Click() { GoTo<Form11>(); }

void Form10::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

void Form10::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
