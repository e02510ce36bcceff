#include "statements/monthly/form30.h"

#include "statements/balance_sheet_layout.h"

namespace ledgerdesk {

Form30::Form30(App& app) : MonthlyBalanceSheetScreen(app, "Form30", Book::Taxed) {
  for (Label* slot : {&Label15, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                      &Label10, &Label11, &Label12, &Label13}) {
    slot->setVisible(false);
  }
  setBackColor(0xC0FFC0);  // light green
  Label1.setAlignment(TextAlignment::Center);
  Label14.setForeColor(kRed);
  Label14.setBackColor(0xFFFFC0);
  Label14.setFontName(kMincho);
  Label14.setFontSize(14.25);
  Label14.setFontBold(true);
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

void Form30::Form_Load() { LayOutBalanceSheetStatement(MSFlexGrid1, Layout().columns); }

// "メニュー"; the month buttons "1月" … "１２月" (button N is month N - 1);
// "印　刷"; "前頁に戻る".
void Form30::Command1_Click() { BackToMenu(); }
void Form30::Command2_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 1); }
void Form30::Command3_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 2); }
void Form30::Command4_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 3); }
void Form30::Command5_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 4); }
void Form30::Command6_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 5); }
void Form30::Command7_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 6); }
void Form30::Command8_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 7); }
void Form30::Command9_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 8); }
void Form30::Command10_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 9); }
void Form30::Command11_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 10); }
void Form30::Command12_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 11); }
void Form30::Command13_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 12); }
void Form30::Command14_Click() { PrintSheet(MSFlexGrid1); }
void Form30::Command15_Click() { BackToProfitAndLoss(); }

}  // namespace ledgerdesk
