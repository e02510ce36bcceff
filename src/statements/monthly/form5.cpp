#include "statements/monthly/form5.h"

#include "platform/grid_columns.h"
#include "statements/monthly/form12.h"

namespace ledgerdesk {

Form5::Form5(App& app) : MonthlyPLScreen(app, "Form5", PlainMonthlyPL()) {
  Label4.setForeColor(kRed);
  Label4.setBackColor(0xFFFFC0);
  AddRow({&Label1});
  AddRow({&Label2, &Text1});
  AddRow({&Command1, &Command2, &Command3, &Command4, &Command5, &Command6});
  AddRow({&Command7, &Command8, &Command9, &Command10, &Command11, &Command12});
  AddRow({&MSFlexGrid1});
  AddRow({&Label4});
  AddRow({&Command14, &Command15});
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
