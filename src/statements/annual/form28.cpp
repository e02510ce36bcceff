#include "statements/annual/form28.h"

#include "shell/form19.h"
#include "statements/annual/form27.h"
#include "statements/annual_balance_sheet.h"
#include "statements/shared/statement_grids.h"
#include "statements/shared/statement_inputs_of.h"

namespace ledgerdesk {
namespace {

const AnnualBalanceSheetLayout& Sheet() { return TaxedAnnualBalanceSheet(); }

}  // namespace

Form28::Form28(App& app) : AnnualStatementScreen(app, "Form28", Book::Taxed) {
  // Left, top, width and height in twips: as the plain screen, the grid as
  // wide as its wider name column needs, no support button.
  PlaceWidgets({10440, 10245}, {{&Label1, {120, 120, 3000, 300}},
                                {&Label2, {120, 420, 3000, 300}},
                                {&MSFlexGrid1, {120, 840, 10200, 8670}},
                                {&Command1, {120, 9630, 1215, 495}},
                                {&Command2, {1455, 9630, 1215, 495}},
                                {&Command3, {2790, 9630, 1215, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form28::Form_Load() { LayOutBalanceSheetStatement(MSFlexGrid1, Sheet().columns); }

void Form28::Command1_Click() {
  const Grid& pl = app_.screen<Form27>().MSFlexGrid1;
  if (!RequireComputedIncome(pl, TaxedAnnualPL().amount)) return;
  // Line 21 of the profit and loss as it stands, separators and all.
  const std::string income = pl.TextMatrix(kPreDeductionIncomeLine, TaxedAnnualPL().amount);
  ComputeThenCommit(MSFlexGrid1, [&] {
    const StatementInputs inputs =
        GatherBalanceSheetInputs(app_, Book::Taxed, MSFlexGrid1, Sheet());
    return BalanceSheetCells(Book::Taxed, AnnualBalanceSheetFigures(inputs, income), Sheet(),
                             income);
  });
}

void Form28::Command2_Click() { GoTo<Form19>(); }

void Form28::Command3_Click() { PrintStatement(MSFlexGrid1, Sheet().print); }

}  // namespace ledgerdesk
