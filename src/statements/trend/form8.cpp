#include "statements/trend/form8.h"

#include <initializer_list>
#include <utility>

namespace ledgerdesk {

Form8::Form8(App& app) : TrendScreen(app, "Form8", Book::Plain) {
  setBackColor(0xFFE0C0);  // light orange
  Label1.setFontName(kMincho);
  Label1.setFontSize(15.75);
  Label1.setAlignment(TextAlignment::Center);
  Label2.setFontName(kGothic);
  Label2.setFontSize(12);
  Label2.setAlignment(TextAlignment::Center);
  Label3.setFontName(kMincho);
  Label3.setFontSize(11.25);
  MSFlexGrid1.setFontName(kGothic);
  MSFlexGrid1.setFontSize(9);
  MSFlexGrid1.setBackColorFixed(0xC0FFC0);
  MSFlexGrid1.setBackColorSel(0xFFFFC0);
  MSFlexGrid1.setBackColorBkg(0xC0C0FF);
  MSFlexGrid1.setGridColor(0xC0C0C0);
  MSFlexGrid1.setGridColorFixed(kBlack);
  // Each line's code and name stay in sight while the months scroll.
  MSFlexGrid1.setFrozenCols(2);
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label1, 0xFFFFC0}, {&Label2, 0xC0FFFF}, {&Label3, 0xFFC0C0}, {&Text1, 0xC0FFC0},
           {&Command1, 0xFFFF80}, {&Command4, 0xFFFF80}, {&Command2, 0xFFFF80},
           {&Command5, 0xFFFF80}, {&Command3, 0x80FF80}, {&MSFlexGrid1, 0xC0FFFF}}) {
    widget->setBackColor(rgb);
  }
  Label3.setWordWrap(true);
  // Left, top, width and height in twips. The order hint and the notice are
  // as large as their wrapped lines need, the hint as wide as
  // "クリックしてください", so the titles and the grid stand right of it; the
  // grid is as tall as its header and all 24 lines, with the scroll bar that
  // takes it sideways through the months, and as wide as a laptop's screen
  // allows.
  PlaceWidgets({19500, 10080},
               {{&Label1, {2520, 240, 6855, 615}},
                {&Label2, {2520, 840, 6855, 255}},
                {&Label3, {120, 720, 2295, 1320}},
                {&Text1, {9480, 120, 3780, 1095}},
                {&Command1, {120, 2160, 1095, 495}},
                {&Command4, {120, 3000, 1095, 495}},
                {&Command2, {120, 3840, 1095, 495}},
                {&Command5, {120, 4680, 1095, 495}},
                {&Command3, {120, 6360, 1095, 615}},
                {&MSFlexGrid1, {2520, 1440, 16860, 8520}}});
  SetTabOrder({&Command3, &MSFlexGrid1, &Command1, &Command2, &Command4, &Command5, &Text1});
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  EmptyWhenLeft(MSFlexGrid1);
}

// The table starts empty: the statements menu writes it.
void Form8::Form_Load() {}

// "1月～3月": January to March
void Form8::Command1_Click() { FillQuarter(MSFlexGrid1, 1); }
// "4月～6月": April to June
void Form8::Command4_Click() { FillQuarter(MSFlexGrid1, 2); }
// "7月～9月": July to September
void Form8::Command2_Click() { FillQuarter(MSFlexGrid1, 3); }
// "10月～12月": October to December
void Form8::Command5_Click() { FillQuarter(MSFlexGrid1, 4); }
// "メニュー": empties the table, back to the book's menu
void Form8::Command3_Click() { BackToMenu(MSFlexGrid1); }

}  // namespace ledgerdesk
