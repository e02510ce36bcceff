#include "statements/annual/form27.h"

#include "statements/annual/form28.h"
#include "statements/annual_pl.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/special_deduction.h"

namespace ledgerdesk {
namespace {

// Every handler reads its columns through this one layout, so the grid's width and the amount
// column always agree.
const AnnualPLLayout& Sheet() { return TaxedAnnualPL(); }

}  // namespace

// The constructor wires the clicks only; Form_Load is left to be called separately.
Form27::Form27(App& app) : AnnualStatementScreen(app, "Form27", Book::Taxed) {
  // Left, top, width and height in twips: as the plain screen, without its
  // support button, the grid wider by its longer code heading.
  PlaceWidgets({9120, 9300}, {{&Label1, {120, 120, 8880, 300}},
                              {&Label2, {120, 420, 8880, 300}},
                              {&Label4, {120, 840, 2400, 300}},
                              {&Command1, {120, 1140, 2400, 495}},
                              {&Label3, {120, 1755, 2400, 1080}},
                              {&List1, {120, 2955, 2400, 720}},
                              {&Label5, {120, 3795, 2400, 300}},
                              {&Command2, {120, 4095, 2400, 495}},
                              {&Command3, {120, 4710, 2400, 495}},
                              {&MSFlexGrid1, {2640, 840, 6360, 8340}}});
  Command1.onClick([this] { Command1_Click(); });
  List1.onClick([this] { List1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

// The 650k deduction is listed first, the 100k second.
void Form27::Form_Load() {
  LayOutColumns(MSFlexGrid1, Sheet().columns);
  List1.AddItem(std::string(kDeduction650k));
  List1.AddItem(std::string(kDeduction100k));
}

void Form27::Command1_Click() {
  ComputeThenCommit(MSFlexGrid1, [this] {
    return PLColumnCells(AnnualPLFigures(GatherPLInputs(app_, Book::Taxed, MSFlexGrid1)),
                         Sheet().amount);
  });
}

void Form27::List1_Click() { ApplySpecialDeduction(MSFlexGrid1, Sheet().amount, List1); }

void Form27::Command2_Click() { GoTo<Form28>(); }

void Form27::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

}  // namespace ledgerdesk
