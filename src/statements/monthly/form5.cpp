#include "statements/monthly/form5.h"

#include "platform/grid_columns.h"

namespace ledgerdesk {
namespace {

constexpr GridColumn kColumns[] = {{"コード", 700}, {"科目", 3000}, {"金額", 1500}};

}  // namespace

Form5::Form5(App& app) : Screen(app, "Form5") {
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

void Form5::Form_Load() { LayOutColumns(MSFlexGrid1, kColumns); }

void Form5::Command1_Click() {}   // "1月": January year to date
void Form5::Command2_Click() {}   // "2月": February year to date
void Form5::Command3_Click() {}   // "3月": March year to date
void Form5::Command4_Click() {}   // "4月": April year to date
void Form5::Command5_Click() {}   // "5月": May year to date
void Form5::Command6_Click() {}   // "6月": June year to date
void Form5::Command7_Click() {}   // "7月": July year to date
void Form5::Command8_Click() {}   // "8月": August year to date
void Form5::Command9_Click() {}   // "9月": September year to date
void Form5::Command10_Click() {}  // "10月": October year to date
void Form5::Command11_Click() {}  // "11月": November year to date
void Form5::Command12_Click() {}  // "12月": the whole year
void Form5::Command14_Click() {}  // "次頁": on to the monthly balance sheet
void Form5::Command15_Click() {}  // "印刷": prints the statement

}  // namespace ledgerdesk
