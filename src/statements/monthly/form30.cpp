#include "statements/monthly/form30.h"

#include "platform/grid_columns.h"
#include "statements/balance_sheet_layout.h"

namespace ledgerdesk {
namespace {

constexpr GridColumn kColumns[] = {{"ｺｰﾄﾞ", 700}, {"勘定科目", 2000}, {"消費税", 0},
                                   {"残高", 1500}, {"ｺｰﾄﾞ", 600},      {"勘定科目", 3000},
                                   {"消費税", 0},  {"残高", 1500}};

}  // namespace

Form30::Form30(App& app) : Screen(app, "Form30") {
  for (Label* slot : {&Label15, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                      &Label10, &Label11, &Label12, &Label13}) {
    slot->setVisible(false);
  }
  Label14.setForeColor(kRed);
  Label14.setBackColor(0xFFFFC0);
  AddRow({&Text1, &Label1});
  AddRow({&Command2, &Command3, &Command4, &Command5, &Command6, &Command7});
  AddRow({&Label14});
  AddRow({&Command8, &Command9, &Command10, &Command11, &Command12, &Command13});
  AddRow({&MSFlexGrid1});
  AddRow({&Command15, &Command1, &Command14});
  AddRow({&Label15, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
          &Label11, &Label12, &Label13});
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
  Command15.onClick([this] { Command15_Click(); });
}

void Form30::Form_Load() { LayOutBalanceSheetStatement(MSFlexGrid1, kColumns); }

void Form30::Command1_Click() {}   // "メニュー": back to the book's menu
void Form30::Command2_Click() {}   // "１月": the balance sheet at the end of January
void Form30::Command3_Click() {}   // "２月": at the end of February
void Form30::Command4_Click() {}   // "３月": at the end of March
void Form30::Command5_Click() {}   // "４月": at the end of April
void Form30::Command6_Click() {}   // "５月": at the end of May
void Form30::Command7_Click() {}   // "６月": at the end of June
void Form30::Command8_Click() {}   // "７月": at the end of July
void Form30::Command9_Click() {}   // "８月": at the end of August
void Form30::Command10_Click() {}  // "９月": at the end of September
void Form30::Command11_Click() {}  // "１０月": at the end of October
void Form30::Command12_Click() {}  // "１１月": at the end of November
void Form30::Command13_Click() {}  // "１２月": at the end of the year
void Form30::Command14_Click() {}  // "印　刷": prints the balance sheet
void Form30::Command15_Click() {}  // "前頁に戻る": back to the monthly profit-and-loss

}  // namespace ledgerdesk
