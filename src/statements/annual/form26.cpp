/*
 * The taxed book's statement chooser: three buttons prepare the annual statements, the monthly
 * statements or the trend statement. Each button passes this screen as the one to leave, and each
 * press runs inside ReportingSystemErrors. Apart from the light green back color and the widget
 * places, the constructor only wires the three clicks.
 */
#include "statements/annual/form26.h"

#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

Form26::Form26(App& app) : Screen(app, "Form26", Book::Taxed) {
  setBackColor(0xC0FFC0);  // light green
  // Left, top, width and height in twips: the two statements side by side
  // under their headings, each row's button at its right end.
  PlaceWidgets({5175, 2385}, {{&Label1, {120, 120, 1800, 300}},
                              {&Label2, {1920, 120, 1800, 300}},
                              {&Label3, {120, 540, 1800, 495}},
                              {&Label4, {1920, 540, 1800, 495}},
                              {&Command1, {3840, 540, 1215, 495}},
                              {&Label5, {120, 1155, 1800, 495}},
                              {&Label6, {1920, 1155, 1800, 495}},
                              {&Command2, {3840, 1155, 1215, 495}},
                              {&Label7, {120, 1770, 3600, 495}},
                              {&Command3, {3840, 1770, 1215, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form26::Command1_Click() {
  // PrepareAnnualStatements reads both account files before writing either grid. Only then does it
  // show the profit-and-loss screen and hide this one, so a read failure leaves this screen up and
  // both grids untouched.
  ReportingSystemErrors([this] { PrepareAnnualStatements(app_, Book::Taxed, *this); });
}

void Form26::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, Book::Taxed, *this); });
}

void Form26::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, Book::Taxed, *this); });
}

}  // namespace ledgerdesk
