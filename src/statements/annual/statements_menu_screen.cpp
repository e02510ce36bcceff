/*
 * One statements menu serves either book. The constructor reads its colour, area and widget places
 * from StatementsMenuLookOf(book), and each OK button runs its preparer for book_ inside
 * ReportingSystemErrors, so both books share the same handlers.
 */
#include "statements/annual/statements_menu_screen.h"

#include <array>

#include "shell/form37.h"
#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

StatementsMenuScreen::StatementsMenuScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book), look_(StatementsMenuLookOf(book)) {
  const std::array<Widget*, 11> widgets = {&Label1, &Label2, &Label3,   &Label4,
                                           &Command1, &Label5, &Label6, &Command2,
                                           &Label7,   &Command3, &Command5};
  setBackColor(look_.backColor);
  // PlacesByName matches each widget to the place of the same name; the taxed look lists no place
  // for Command5.
  PlaceWidgets(look_.area, PlacesByName(widgets, look_.places));
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

void StatementsMenuScreen::Command1_Click() {
  ReportingSystemErrors([this] { PrepareAnnualStatements(app_, book_, *this); });
}

void StatementsMenuScreen::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, book_, *this); });
}

void StatementsMenuScreen::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, book_, *this); });
}

void StatementsMenuScreen::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
