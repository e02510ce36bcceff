#include "statements/trend/form31.h"

#include <initializer_list>
#include <utility>

namespace ledgerdesk {

Form31::Form31(App& app) : TrendScreen(app, "Form31", Book::Taxed) {
  setBackColor(0xC0FFFF);  // light cyan
  Label1.setFontName(kGothic);
  Label1.setFontSize(15.75);
  Label1.setFontBold(true);
  Label1.setAlignment(TextAlignment::Center);
  Label2.setFontName(kMincho);
  Label2.setFontSize(12);
  Label2.setAlignment(TextAlignment::Center);
  Label3.setFontName(kGothic);
  Label3.setFontSize(12);
  MSFlexGrid1.setFontName(kGothic);
  MSFlexGrid1.setFontSize(9);
  MSFlexGrid1.setBackColorFixed(0xC0FFC0);
  MSFlexGrid1.setBackColorBkg(0x80FF80);
  // Each line's code and name stay in sight while the months scroll.
  MSFlexGrid1.setFrozenCols(2);
  Label3.setForeColor(kRed);
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Text1, 0xFFE0C0}, {&Label1, 0xC0C0FF}, {&Label2, 0x80FFFF}, {&Label3, 0xFFFF80},
           {&Command1, 0xFFFF00}, {&Command4, 0xFFFF00}, {&Command2, 0xFFFF00},
           {&Command5, 0xFFFF00}, {&Command3, 0x00FF00}, {&MSFlexGrid1, 0xFFFFC0}}) {
    widget->setBackColor(rgb);
  }
  Label3.setWordWrap(true);
  // Left, top, width and height in twips. The warning box is as wide as its
  // longest line, the order hint as tall as its wrapped lines and the
  // buttons as wide as "１０月～１２月" need, the hint as wide as
  // "クリックしてください"; the grid is as tall as its header and all 24
  // lines, with the scroll bar that takes it sideways through the months,
  // and as wide as a laptop's screen allows.
  PlaceWidgets({19500, 9900},
               {{&Text1, {120, 60, 3780, 1035}},
                {&Label1, {3960, 120, 8535, 615}},
                {&Label3, {240, 1140, 2475, 1440}},
                {&Label2, {3960, 780, 8535, 375}},
                {&Command1, {240, 2640, 1425, 495}},
                {&Command4, {240, 3480, 1425, 495}},
                {&Command2, {240, 4320, 1425, 495}},
                {&Command5, {240, 5160, 1425, 495}},
                {&MSFlexGrid1, {2835, 1260, 16545, 8520}},
                {&Command3, {240, 7200, 1425, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  EmptyWhenLeft(MSFlexGrid1);
}

// "１月～３月": January to March
void Form31::Command1_Click() { FillQuarter(MSFlexGrid1, 1); }
// "４月～６月": April to June
void Form31::Command4_Click() { FillQuarter(MSFlexGrid1, 2); }
// "７月～９月": July to September
void Form31::Command2_Click() { FillQuarter(MSFlexGrid1, 3); }
// "１０月～１２月": October to December
void Form31::Command5_Click() { FillQuarter(MSFlexGrid1, 4); }
// "メニュー": empties the table, back to the book's menu
void Form31::Command3_Click() { BackToMenu(MSFlexGrid1); }

}  // namespace ledgerdesk
