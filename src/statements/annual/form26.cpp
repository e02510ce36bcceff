#include "statements/annual/form26.h"

#include "setup/data_files.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/statement_preparation.h"
#include "statements/trend/trend_preparation.h"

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

// The annual pair from the saved account files, without figures (also
// where a P&L line lacks the fourth cell that normally empties its amount):
// the profit and loss shown, the balance sheet prepared behind it for its
// next-page button. A file that cannot be read is reported and the menu stays.
void Form26::Command1_Click() {
  ReportingSystemErrors([this] {
    PrepareStatementGrid(app_.screen<Form27>().MSFlexGrid1,
                         app_.Path(data_files::kTaxedPLAccounts), {TaxedAnnualPL().amount});
    const AnnualBalanceSheetLayout& sheet = TaxedAnnualBalanceSheet();
    PrepareStatementGrid(app_.screen<Form28>().MSFlexGrid1,
                         app_.Path(data_files::kTaxedOpeningBalances),
                         {sheet.left.amount, sheet.right.amount});
    GoTo<Form27>();
  });
}

void Form26::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, Book::Taxed, *this); });
}

void Form26::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, Book::Taxed, *this); });
}

}  // namespace ledgerdesk
