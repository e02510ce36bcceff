#include "statements/monthly/form30.h"

#include "statements/shared/statement_grids.h"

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
  // The hint reads over two lines in the gap it leaves between March and
  // April.
  Label14.setWordWrap(true);
  // Left, top, width and height in twips. The sheet is drawn tall enough to
  // show its header and all 25 rows at once. The hint's two lines at 14.25
  // point need more room in our Mincho face than in the first drawing, so it
  // is taller and wider ("をクリックしてください" on one line), the buttons
  // under it stand lower by as much and the sheet further right. The notice
  // is as wide as its two lines need. The months' profit slots are never
  // shown.
  constexpr Place kSlot{120, 120, 735, 255};
  PlaceWidgets({14740, 9600}, {{&Text1, {120, 0, 4200, 855}},
                               {&Label1, {4440, 0, 6975, 615}},
                               {&Command2, {120, 1200, 735, 375}},
                               {&Command3, {120, 1920, 735, 375}},
                               {&Command4, {120, 2640, 735, 375}},
                               {&Command5, {120, 4965, 735, 375}},
                               {&Command6, {120, 5685, 735, 375}},
                               {&Command7, {120, 6405, 735, 375}},
                               {&Label14, {120, 3480, 3195, 1260}},
                               {&Command8, {1080, 1560, 735, 375}},
                               {&Command9, {1080, 2280, 735, 375}},
                               {&Command10, {1080, 3000, 735, 375}},
                               {&Command11, {1080, 5325, 735, 375}},
                               {&Command12, {1080, 6045, 735, 375}},
                               {&Command13, {1080, 6765, 735, 375}},
                               {&MSFlexGrid1, {3420, 840, 11200, 8640}},
                               {&Command15, {120, 7245, 1215, 615}},
                               {&Command1, {120, 7965, 1215, 615}},
                               {&Command14, {120, 8685, 1215, 615}},
                               {&Label15, kSlot},
                               {&Label3, kSlot},
                               {&Label4, kSlot},
                               {&Label5, kSlot},
                               {&Label6, kSlot},
                               {&Label7, kSlot},
                               {&Label8, kSlot},
                               {&Label9, kSlot},
                               {&Label10, kSlot},
                               {&Label11, kSlot},
                               {&Label12, kSlot},
                               {&Label13, kSlot}});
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
