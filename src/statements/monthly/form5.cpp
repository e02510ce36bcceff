#include "statements/monthly/form5.h"

#include "platform/grid.h"
#include "statements/monthly/form12.h"

namespace ledgerdesk {

Form5::Form5(App& app) : MonthlyPLScreen(app, "Form5", Book::Plain) {
  Label4.setForeColor(kRed);
  Label4.setBackColor(0xFFFFC0);
  // Left, top, width and height in twips. The prompt, the notice and the
  // print button stand at the left; under them the month buttons, January to
  // June in one column and July to December beside it, half a step lower;
  // the statement takes the rest, its title centred above it and, under it
  // at the right, the month to go on to directly above "次頁".
  PlaceWidgets({9735, 10140}, {{&Label1, {4755, 120, 3600, 375}},
                               {&Label2, {120, 120, 3255, 375}},
                               {&Text1, {120, 600, 3255, 1200}},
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
                               {&MSFlexGrid1, {3495, 600, 6120, 8310}},
                               {&Label4, {7560, 9030, 2055, 375}},
                               {&Command14, {7560, 9525, 2055, 495}},
                               {&Command15, {120, 1920, 1215, 495}}});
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
  Command14.onClick([this] { Command14_Click(); });
  Command15.onClick([this] { Command15_Click(); });
}

void Form5::Form_Load() { LayOutColumns(MSFlexGrid1, layout_.columns); }

// Button m: the statement year to date up to the end of month m.
void Form5::Command1_Click() { ComputeMonth(1, MSFlexGrid1, Label4); }
void Form5::Command2_Click() { ComputeMonth(2, MSFlexGrid1, Label4); }
void Form5::Command3_Click() { ComputeMonth(3, MSFlexGrid1, Label4); }
void Form5::Command4_Click() { ComputeMonth(4, MSFlexGrid1, Label4); }
void Form5::Command5_Click() { ComputeMonth(5, MSFlexGrid1, Label4); }
void Form5::Command6_Click() { ComputeMonth(6, MSFlexGrid1, Label4); }
void Form5::Command7_Click() { ComputeMonth(7, MSFlexGrid1, Label4); }
void Form5::Command8_Click() { ComputeMonth(8, MSFlexGrid1, Label4); }
void Form5::Command9_Click() { ComputeMonth(9, MSFlexGrid1, Label4); }
void Form5::Command10_Click() { ComputeMonth(10, MSFlexGrid1, Label4); }
void Form5::Command11_Click() { ComputeMonth(11, MSFlexGrid1, Label4); }
void Form5::Command12_Click() { ComputeMonth(12, MSFlexGrid1, Label4); }

// "次頁": on to the monthly balance sheet
void Form5::Command14_Click() { GoTo<Form12>(); }
// "印刷": prints the statement
void Form5::Command15_Click() { PrintStatement(MSFlexGrid1, layout_.print); }

}  // namespace ledgerdesk
