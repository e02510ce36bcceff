#include "statements/annual/form11.h"

#include "shell/form13.h"
#include "shell/form37.h"
#include "statements/annual/form10.h"
#include "statements/annual_balance_sheet.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_inputs_of.h"

namespace ledgerdesk {
namespace {

const AnnualBalanceSheetLayout& Sheet() { return PlainAnnualBalanceSheet(); }

}  // namespace

Form11::Form11(App& app) : AnnualStatementScreen(app, "Form11", Book::Plain) {
  // Left, top, width and height in twips: the titles, the grid with both
  // sides and the totals row in sight, the buttons in a row under it.
  PlaceWidgets({10440, 10245}, {{&Label1, {120, 120, 3000, 300}},
                                {&Label2, {120, 420, 3000, 300}},
                                {&MSFlexGrid1, {120, 840, 10200, 8670}},
                                {&Command1, {120, 9630, 1215, 495}},
                                {&Command2, {1455, 9630, 1215, 495}},
                                {&Command3, {2790, 9630, 1215, 495}},
                                {&Command5, {4125, 9630, 2655, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

void Form11::Form_Load() { LayOutBalanceSheetStatement(MSFlexGrid1, Sheet().columns); }

void Form11::Command1_Click() {
  const Grid& pl = app_.screen<Form10>().MSFlexGrid1;
  if (!RequireComputedIncome(pl, PlainAnnualPL().amount)) return;
  // Line 21 of the profit and loss as it stands, separators and all.
  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, PlainAnnualPL().amount);
  ComputeThenCommit(MSFlexGrid1, [&] {
    const StatementInputs inputs =
        GatherBalanceSheetInputs(app_, Book::Plain, MSFlexGrid1, Sheet());
    return BalanceSheetCells(Book::Plain, AnnualBalanceSheetFigures(inputs, income), Sheet(),
                             income);
  });
}

void Form11::Command2_Click() { GoTo<Form13>(); }

void Form11::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

void Form11::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
