#include "statements/annual/form10.h"

#include "shell/form37.h"
#include "statements/annual/form11.h"
#include "statements/annual_pl.h"
#include "statements/shared/statement_inputs_of.h"
#include "statements/special_deduction.h"

namespace ledgerdesk {
namespace {

const AnnualPLLayout& Sheet() { return PlainAnnualPL(); }

}  // namespace

Form10::Form10(App& app) : AnnualStatementScreen(app, "Form10", Book::Plain) {
  // Left, top, width and height in twips. The titles head the screen; the
  // steps of the statement run down a narrow column at the left, beside the
  // grid, which shows every line at once, each name whole. The deduction's
  // hint is as tall as its four lines.
  PlaceWidgets({8880, 9300}, {{&Label1, {120, 120, 8640, 300}},
                              {&Label2, {120, 420, 8640, 300}},
                              {&Label4, {120, 840, 2400, 300}},
                              {&Command1, {120, 1140, 2400, 495}},
                              {&Label3, {120, 1755, 2400, 1080}},
                              {&List1, {120, 2955, 2400, 720}},
                              {&Label5, {120, 3795, 2400, 300}},
                              {&Command2, {120, 4095, 2400, 495}},
                              {&Command3, {120, 4710, 2400, 495}},
                              {&Command5, {120, 5325, 2400, 495}},
                              {&MSFlexGrid1, {2640, 840, 6120, 8340}}});
  Command1.onClick([this] { Command1_Click(); });
  List1.onClick([this] { List1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

void Form10::Form_Load() {
  LayOutColumns(MSFlexGrid1, Sheet().columns);
  List1.AddItem(std::string(kDeduction650k));
  List1.AddItem(std::string(kDeduction100k));
}

void Form10::Command1_Click() {
  ComputeThenCommit(MSFlexGrid1, [this] {
    return PLColumnCells(AnnualPLFigures(GatherPLInputs(app_, Book::Plain, MSFlexGrid1)),
                         Sheet().amount);
  });
}

void Form10::List1_Click() { ApplySpecialDeduction(MSFlexGrid1, Sheet().amount, List1); }

void Form10::Command2_Click() { GoTo<Form11>(); }

void Form10::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

void Form10::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
