#include "statements/monthly/form12.h"

#include <initializer_list>
#include <utility>

#include "statements/monthly_balance_sheet.h"
#include "statements/shared/statement_grids.h"

namespace ledgerdesk {

Form12::Form12(App& app) : MonthlyBalanceSheetScreen(app, "Form12", Book::Plain) {
  setBackColor(0xFFFFC0);  // light yellow
  Label1.setFontName(kMincho);
  Label1.setFontSize(14.25);
  Label1.setAlignment(TextAlignment::Center);
  Text1.setFontName(kGothic);
  Text1.setFontSize(11.25);
  Label14.setFontName(kGothic);
  Label14.setFontSize(12);
  Label14.setFontBold(true);
  Label14.setFontItalic(true);
  MSFlexGrid1.setFontName(kGothic);
  MSFlexGrid1.setFontSize(kPlainMonthlySheetGridPoints);
  MSFlexGrid1.setBackColor(0xC0FFFF);
  MSFlexGrid1.setBackColorFixed(0xFFC0C0);
  MSFlexGrid1.setBackColorBkg(0xC0C0FF);
  for (Widget* widget : std::initializer_list<Widget*>{&Command2, &Command3, &Command4, &Command5,
                                                        &Command6, &Command7, &Command8, &Command9,
                                                        &Command10, &Command11, &Command12,
                                                        &Command13}) {
    widget->setFontSize(11.25);
  }
  for (Widget* widget : std::initializer_list<Widget*>{&Command1, &Command14, &Command15}) {
    widget->setFontSize(12);
  }
  for (Label* slot : {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                      &Label10, &Label11, &Label12, &Label13}) {
    slot->setVisible(false);
  }
  Label14.setForeColor(kRed);
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label1, 0xC0FFC0}, {&Text1, 0xFFC080}, {&Label14, 0xC0FFFF},
           {&Command2, 0xFFFF80}, {&Command3, 0xFFFF80}, {&Command4, 0xFFFF80},
           {&Command5, 0xFFFF80}, {&Command6, 0xFFFF80}, {&Command7, 0xFFFF80},
           {&Command8, 0xFFC0C0}, {&Command9, 0xFFC0C0}, {&Command10, 0xFFC0C0},
           {&Command11, 0xFFC0C0}, {&Command12, 0xFFC0C0}, {&Command13, 0xFFC0C0},
           {&Command15, 0xFFC080}, {&Command1, 0xC0C0FF}, {&Command14, 0x80FF80}}) {
    widget->setBackColor(rgb);
  }
  // The hint reads over two lines in the gap it leaves between March and
  // April, a little taller than the sheet's first drawing so that the
  // second line shows whole in our Gothic face, and wider, so that
  // "クリックしてください" stands on one line.
  Label14.setWordWrap(true);
  // Left, top, width and height in twips. The month buttons stand at the
  // left, January to June in one column and July to December beside it, half
  // a step lower, parted after March and September by the hint; under them
  // the return and menu buttons, and "印　刷" at the bottom. The sheet takes
  // the rest, its title centred above it and the warning at the top right,
  // as tall as its three lines need. The sheet's name columns have room for
  // the longest account name. The months' profit slots are never shown.
  constexpr Place kSlot{120, 120, 735, 255};
  PlaceWidgets({14235, 10170}, {{&Label1, {7020, 240, 2775, 495}},
                                {&Text1, {9915, 120, 4200, 1170}},
                                {&Command2, {120, 480, 855, 375}},
                                {&Command3, {120, 1200, 855, 375}},
                                {&Command4, {120, 1920, 855, 375}},
                                {&Command5, {120, 3600, 855, 375}},
                                {&Command6, {120, 4320, 855, 375}},
                                {&Command7, {120, 5040, 855, 375}},
                                {&Label14, {120, 2760, 2475, 720}},
                                {&Command8, {1080, 840, 855, 375}},
                                {&Command9, {1080, 1560, 855, 375}},
                                {&Command10, {1080, 2280, 855, 375}},
                                {&Command11, {1080, 3960, 855, 375}},
                                {&Command12, {1080, 4680, 855, 375}},
                                {&Command13, {1080, 5400, 855, 375}},
                                {&MSFlexGrid1, {2700, 1350, 11415, 8700}},
                                {&Command15, {120, 5880, 1575, 615}},
                                {&Command1, {120, 6600, 1575, 615}},
                                {&Command14, {120, 9435, 1575, 615}},
                                {&Label2, kSlot},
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

void Form12::Form_Load() { LayOutBalanceSheetStatement(MSFlexGrid1, Layout().columns); }

// "メニュー"; the month buttons "1月" … "１２月" (button N is month N - 1);
// "印　刷"; "前頁に戻る".
void Form12::Command1_Click() { BackToMenu(); }
void Form12::Command2_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 1); }
void Form12::Command3_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 2); }
void Form12::Command4_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 3); }
void Form12::Command5_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 4); }
void Form12::Command6_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 5); }
void Form12::Command7_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 6); }
void Form12::Command8_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 7); }
void Form12::Command9_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 8); }
void Form12::Command10_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 9); }
void Form12::Command11_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 10); }
void Form12::Command12_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 11); }
void Form12::Command13_Click() { ComputeMonth(MSFlexGrid1, MonthProfitSlots(), 12); }
void Form12::Command14_Click() { PrintSheet(MSFlexGrid1); }
void Form12::Command15_Click() { BackToProfitAndLoss(); }

}  // namespace ledgerdesk
