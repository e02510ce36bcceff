#include "ledger/form3.h"

#include <initializer_list>
#include <utility>

#include "shell/form13.h"
#include "shell/form37.h"

namespace ledgerdesk {

Form3::Form3(App& app) : LedgerScreen(app, "form3", Book::Plain) {
  setBackColor(0xC0C0FF);
  Label5.setForeColor(0xC00000);
  Label4.setForeColor(0x0000FF);
  for (Widget* widget : std::initializer_list<Widget*>{&Label6, &Label1, &Command1, &Label4,
                                                        &Command3, &Command4, &Command2, &Text1,
                                                        &MSFlexGrid1}) {
    widget->setFontName(kGothic);
  }
  Label6.setFontSize(14.25);
  for (Widget* widget : std::initializer_list<Widget*>{&Label1, &Command1, &Label4, &Command3,
                                                        &Command4, &Command2}) {
    widget->setFontSize(12);
  }
  Text1.setFontSize(11.25);
  Text1.setAlignment(TextAlignment::Center);
  for (Label* label : {&Label6, &Label1, &Label5, &Label4}) {
    label->setAlignment(TextAlignment::Center);
  }
  MSFlexGrid1.setFontSize(kLedgerGridPoints);
  MSFlexGrid1.setBackColor(0xFFFFC0);
  MSFlexGrid1.setForeColor(kBlack);
  MSFlexGrid1.setBackColorFixed(0xFFC0C0);
  MSFlexGrid1.setBackColorBkg(0xC0FFC0);
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label6, 0xFFFFC0}, {&Label1, 0xFFE0C0}, {&Text1, 0xFFFFC0}, {&Command1, 0xFFFF00},
           {&Label4, 0xFFE0C0}, {&Command3, 0xC0FFC0}, {&Command4, 0xC0FFC0},
           {&Command2, 0xFFC0C0}, {&Command6, 0xFFFF80}}) {
    widget->setBackColor(rgb);
  }
  // Left, top, width and height in twips. The title across the top, the
  // code row under it with the hint under the code box; the buttons in a
  // column at the left edge and the grid filling the rest, wide enough for
  // every column, its counter-account column with room for the longest
  // account name, and the name label too. The support button is square.
  PlaceWidgets({16050, 10470}, {{&Label6, {120, 120, 15810, 495}},
                                {&Label1, {120, 720, 1455, 495}},
                                {&Text1, {1680, 720, 1095, 495}},
                                {&Command1, {2880, 720, 855, 495}},
                                {&Label4, {3840, 720, 3480, 495}},
                                {&Command3, {7425, 720, 1335, 495}},
                                {&Label5, {1680, 1215, 1095, 285}},
                                {&Command4, {120, 1620, 2520, 495}},
                                {&Command2, {120, 2220, 2520, 495}},
                                {&Command6, {120, 2820, 2520, 2520}},
                                {&MSFlexGrid1, {2760, 1620, 13170, 8730}}});
  SetTabOrder({&Text1, &Command1, &Command3, &Command4, &Command2, &Command6});
  Command1.onClick([this] { Command1_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command6.onClick([this] { Command6_Click(); });
}

void Form3::Form_Load() { LayOutLedgerGrid(MSFlexGrid1, Layout()); }

void Form3::Command1_Click() { ListAccount(Text1, Label4, MSFlexGrid1); }
void Form3::Command3_Click() { ClearListing(MSFlexGrid1, Text1, Label4); }
void Form3::Command4_Click() { PrintListing(Label4, MSFlexGrid1); }

void Form3::Command2_Click() { GoTo<Form13>(); }
void Form3::Command6_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
