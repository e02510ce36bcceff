#include "statements/annual/form26.h"

#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

Form26::Form26(App& app) : Screen(app, "Form26") {
  setBackColor(0xC0FFC0);  // light green
  AddRow({&Label1, &Label2});
  AddRow({&Label3, &Label4, &Command1});
  AddRow({&Label5, &Label6, &Command2});
  AddRow({&Label7, &Command3});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form26::Command1_Click() {
  ReportingSystemErrors([this] { PrepareAnnualStatements(app_, Book::Taxed, *this); });
}

void Form26::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, Book::Taxed, *this); });
}

void Form26::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, Book::Taxed, *this); });
}

}  // namespace ledgerdesk
