/*
 * The taxed book's monthly profit and loss screen. The constructor gives its labels, prompt,
 * fourteen buttons and grid their faces, sizes, colours and twip places, then wires each button to
 * its handler. Month buttons 1 to 12 each call ComputeMonth with their own month number, the grid
 * and Label3. Command13 prints the grid by layout_.print, and Command14 moves on to Form30.
 * Form_Load gives the grid its headers and widths from layout_.columns.
 */
#include "statements/monthly/form29.h"

#include <initializer_list>
#include <utility>

#include "platform/grid.h"
#include "statements/monthly_pl.h"
#include "statements/monthly/form30.h"

namespace ledgerdesk {

Form29::Form29(App& app) : MonthlyPLScreen(app, "Form29", Book::Taxed) {
  setBackColor(0xC0FFFF);  // light cyan
  // The three labels share the Mincho face but each takes its own size: 18, 11.25 and 12 points,
  // with Label3 also bold.
  for (Label* label : {&Label1, &Label2, &Label3}) label->setFontName(kMincho);
  Label1.setFontSize(18);
  Label1.setAlignment(TextAlignment::Center);
  Label2.setFontSize(11.25);
  Label3.setFontSize(12);
  Label3.setFontBold(true);
  Label3.setAlignment(TextAlignment::Center);
  // All fourteen buttons, months, print and next page alike, get Gothic at 12 points.
  for (Widget* widget : std::initializer_list<Widget*>{
           &Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7,
           &Command8, &Command9, &Command10, &Command11, &Command12, &Command13, &Command14}) {
    widget->setFontName(kGothic);
    widget->setFontSize(12);
  }
  // Text1 and the grid share only the Gothic face; their sizes differ, 11.25 points for Text1 and
  // kTaxedMonthlyPLGridPoints for the grid.
  for (Widget* widget : std::initializer_list<Widget*>{&Text1, &MSFlexGrid1}) {
    widget->setFontName(kGothic);
  }
  Text1.setFontSize(11.25);
  MSFlexGrid1.setFontSize(kTaxedMonthlyPLGridPoints);
  Label3.setForeColor(0x800000);
  // Each pair's colour is set in one pass; the January to June buttons share 0xFFFF80 and July to
  // December share 0xFFC0C0, so the two columns of months read apart.
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label1, 0xFFC0FF}, {&Label2, 0xFFC080}, {&Text1, 0xFFFFC0}, {&Command13, 0x80FF80},
           {&Command1, 0xFFFF80}, {&Command2, 0xFFFF80}, {&Command3, 0xFFFF80},
           {&Command4, 0xFFFF80}, {&Command5, 0xFFFF80}, {&Command6, 0xFFFF80},
           {&Command7, 0xFFC0C0}, {&Command8, 0xFFC0C0}, {&Command9, 0xFFC0C0},
           {&Command10, 0xFFC0C0}, {&Command11, 0xFFC0C0}, {&Command12, 0xFFC0C0},
           {&Label3, 0xC0FFC0}, {&Command14, 0xFFFF80}}) {
    widget->setBackColor(rgb);
  }
  // Left, top, width and height in twips. The prompt, the warning and the
  // print button stand at the left; under them the month buttons, January to
  // June in one column and July to December beside it, half a step lower;
  // the statement takes the rest, its title centred above it and the month
  // to go on to under it, beside "次　頁".
  PlaceWidgets({10635, 9930}, {{&Label1, {5205, 120, 3600, 615}},
                               {&Label2, {120, 120, 3255, 375}},
                               {&Text1, {120, 600, 3255, 1200}},
                               {&Command13, {120, 1920, 1215, 495}},
                               {&Command1, {120, 2535, 1215, 495}},
                               {&Command2, {120, 3255, 1215, 495}},
                               {&Command3, {120, 3975, 1215, 495}},
                               {&Command4, {120, 4695, 1215, 495}},
                               {&Command5, {120, 5415, 1215, 495}},
                               {&Command6, {120, 6135, 1215, 495}},
                               {&Command7, {1440, 2895, 1215, 495}},
                               {&Command8, {1440, 3615, 1215, 495}},
                               {&Command9, {1440, 4335, 1215, 495}},
                               {&Command10, {1440, 5055, 1215, 495}},
                               {&Command11, {1440, 5775, 1215, 495}},
                               {&Command12, {1440, 6495, 1215, 495}},
                               {&MSFlexGrid1, {3495, 840, 7020, 8355}},
                               {&Label3, {3495, 9315, 4080, 495}},
                               {&Command14, {9300, 9315, 1215, 495}}});
  // The places above set the month buttons 720 twips apart, January at 2535 down to June at 6135,
  // with July at 2895, 360 lower. The grid's right edge, 3495 + 7020 = 10515, meets that of 次頁,
  // 9300 + 1215, and Label3 starts 120 below the grid's foot at 840 + 8355.
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
  Command8.onClick([this] { Command8_Click(); });
  Command9.onClick([this] { Command9_Click(); });
  Command10.onClick([this] { Command10_Click(); });
  Command11.onClick([this] { Command11_Click(); });
  Command12.onClick([this] { Command12_Click(); });
  Command13.onClick([this] { Command13_Click(); });
  Command14.onClick([this] { Command14_Click(); });
}

// Only the columns' headers and widths are set here; unlike the balance sheets' load, no codes are
// written into column 0.
void Form29::Form_Load() { LayOutColumns(MSFlexGrid1, layout_.columns); }

// Button m: the statement year to date up to the end of month m.
void Form29::Command1_Click() { ComputeMonth(1, MSFlexGrid1, Label3); }
// Each month button passes its own number: Command2 is February, so the statement runs to the end
// of February.
void Form29::Command2_Click() { ComputeMonth(2, MSFlexGrid1, Label3); }
void Form29::Command3_Click() { ComputeMonth(3, MSFlexGrid1, Label3); }
void Form29::Command4_Click() { ComputeMonth(4, MSFlexGrid1, Label3); }
void Form29::Command5_Click() { ComputeMonth(5, MSFlexGrid1, Label3); }
void Form29::Command6_Click() { ComputeMonth(6, MSFlexGrid1, Label3); }
void Form29::Command7_Click() { ComputeMonth(7, MSFlexGrid1, Label3); }
void Form29::Command8_Click() { ComputeMonth(8, MSFlexGrid1, Label3); }
void Form29::Command9_Click() { ComputeMonth(9, MSFlexGrid1, Label3); }
void Form29::Command10_Click() { ComputeMonth(10, MSFlexGrid1, Label3); }
void Form29::Command11_Click() { ComputeMonth(11, MSFlexGrid1, Label3); }
// Command12 passes 12, so the statement covers January through December.
void Form29::Command12_Click() { ComputeMonth(12, MSFlexGrid1, Label3); }

// "印　刷": prints the statement
void Form29::Command13_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

// "次　頁": on to the monthly balance sheet
void Form29::Command14_Click() { GoTo<Form30>(); }

}  // namespace ledgerdesk
