#include "statements/annual/form9.h"

#include "shell/form37.h"
#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

Form9::Form9(App& app) : Screen(app, "Form9") {
  setBackColor(0xC0FFFF);  // light cyan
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

void Form9::Command1_Click() {
  ReportingSystemErrors([this] { PrepareAnnualStatements(app_, Book::Plain, *this); });
}

void Form9::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, Book::Plain, *this); });
}

void Form9::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, Book::Plain, *this); });
}

void Form9::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
