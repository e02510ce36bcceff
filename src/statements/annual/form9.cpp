/*
 * The plain book's statements menu. The constructor paints the window light cyan, places its
 * headings, labels and four buttons in twips, and wires each button. Three OK buttons each run the
 * annual, monthly or month-by-month preparer for Book::Plain inside ReportingSystemErrors, with
 * this screen passed in. The support button goes to Form37.
 */
#include "statements/annual/form9.h"

#include "shell/form37.h"
#include "statements/annual/annual_preparation.h"
#include "statements/monthly/monthly_preparation.h"
#include "statements/trend/trend_preparation.h"

namespace ledgerdesk {

Form9::Form9(App& app) : Screen(app, "Form9", Book::Plain) {
  setBackColor(0xC0FFFF);  // light cyan
  // Left, top, width and height in twips: the two statements side by side
  // under their headings, each row's button at its right end.
  PlaceWidgets({5175, 3120}, {{&Label1, {120, 120, 1800, 300}},
                              {&Label2, {1920, 120, 1800, 300}},
                              {&Label3, {120, 540, 1800, 495}},
                              {&Label4, {1920, 540, 1800, 495}},
                              {&Command1, {3840, 540, 1215, 495}},
                              {&Label5, {120, 1155, 1800, 495}},
                              {&Label6, {1920, 1155, 1800, 495}},
                              {&Command2, {3840, 1155, 1215, 495}},
                              {&Label7, {120, 1770, 3600, 495}},
                              {&Command3, {3840, 1770, 1215, 495}},
                              {&Command5, {120, 2505, 4935, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

// The book is fixed at Book::Plain here rather than read from the screen, and *this is handed to
// the preparer.
void Form9::Command1_Click() {
  ReportingSystemErrors([this] { PrepareAnnualStatements(app_, Book::Plain, *this); });
}

void Form9::Command2_Click() {
  ReportingSystemErrors([this] { PrepareMonthlyStatements(app_, Book::Plain, *this); });
}

void Form9::Command3_Click() {
  ReportingSystemErrors([this] { PrepareTrendStatement(app_, Book::Plain, *this); });
}

// This is the only handler not wrapped in ReportingSystemErrors; it just opens Form37.
void Form9::Command5_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
