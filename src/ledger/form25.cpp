#include "ledger/form25.h"

#include <initializer_list>
#include <utility>

#include "shell/form19.h"
#include "shell/form32.h"

namespace ledgerdesk {

Form25::Form25(App& app) : LedgerScreen(app, "Form25", Book::Taxed) {
  setBackColor(0xC0FFC0);
  Label4.setForeColor(0x0000FF);
  for (Widget* widget : std::initializer_list<Widget*>{
           &Label1, &Command5, &Command6, &Command4, &Command3, &Text1, &Label3, &Command1,
           &Label4, &Command2, &Command7, &MSFlexGrid1}) {
    widget->setFontName(kMincho);
  }
  Label2.setFontName(kGothic);
  Label1.setFontSize(18);
  Label2.setFontSize(15.75);
  Text1.setAlignment(TextAlignment::Center);
  for (Label* label : {&Label1, &Label3, &Label4}) label->setAlignment(TextAlignment::Center);
  MSFlexGrid1.setBackColor(0xFFFFC0);
  MSFlexGrid1.setBackColorFixed(0xC0FFFF);
  MSFlexGrid1.setBackColorSel(0xFFFFC0);
  MSFlexGrid1.setForeColorSel(kBlack);
  MSFlexGrid1.setBackColorBkg(0xC0C0FF);
  for (Widget* widget : std::initializer_list<Widget*>{&Command4, &Command3, &Label4, &Command2}) {
    widget->setFontSize(12);
  }
  Label4.setFontBold(true);
  for (Widget* widget : std::initializer_list<Widget*>{&Command5, &Command6, &Text1, &Label3,
                                                        &Command1, &Command7}) {
    widget->setFontSize(11.25);
  }
  MSFlexGrid1.setFontSize(kLedgerGridPoints);
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label1, 0xC0C0FF}, {&Command5, 0xFFC080}, {&Command6, 0xFFC080},
           {&Command4, 0x00FF00}, {&Command3, 0x00FFFF}, {&Label2, 0xFFE0C0},
           {&Text1, 0xFFFFC0}, {&Label3, 0xFFC0C0}, {&Command1, 0xFFFF00},
           {&Label4, 0xFFFFC0}, {&Command2, 0xFFC0FF}, {&Command7, 0xFFC0C0}}) {
    widget->setBackColor(rgb);
  }
  // Left, top, width and height in twips. The tax ledgers' buttons one
  // under the other at the top right, the title across the top beside them;
  // the code row under both, with the hint under the heading and the code
  // box and the help under "O　K"; the grid fills the rest, wide enough for
  // every column, its counter-account column with room for the longest
  // account name, and the name label too.
  PlaceWidgets({14310, 10470}, {{&Label1, {120, 120, 12615, 1050}},
                                {&Command5, {12855, 120, 1335, 495}},
                                {&Command6, {12855, 675, 1335, 495}},
                                {&Command4, {120, 1290, 1095, 495}},
                                {&Command3, {1335, 1290, 1215, 495}},
                                {&Label2, {2670, 1290, 1455, 495}},
                                {&Text1, {4125, 1290, 1095, 495}},
                                {&Command1, {5340, 1290, 855, 495}},
                                {&Label4, {6315, 1290, 3480, 495}},
                                {&Command2, {9915, 1290, 1215, 495}},
                                {&Label3, {2670, 1785, 2550, 375}},
                                {&Command7, {5340, 1890, 855, 495}},
                                {&MSFlexGrid1, {120, 2505, 14070, 7845}}});
  SetTabOrder({&Text1, &Command1, &Command2, &Command7, &Command5, &Command6, &Command4,
               &Command3});
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command7.onClick([this] { Command7_Click(); });
  TakeAlongWhenHidden<Form32>();
}

void Form25::Form_Load() { LayOutLedgerGrid(MSFlexGrid1, Layout()); }

void Form25::Command1_Click() { ListAccount(Text1, Label4, MSFlexGrid1); }
void Form25::Command5_Click() { ListTaxLedger(TaxLedger::InputTax, Label4, MSFlexGrid1); }
void Form25::Command6_Click() { ListTaxLedger(TaxLedger::OutputTax, Label4, MSFlexGrid1); }
void Form25::Command2_Click() { ClearListing(MSFlexGrid1, Text1, Label4); }
void Form25::Command4_Click() { PrintListing(Label4, MSFlexGrid1); }

void Form25::Command3_Click() { GoTo<Form19>(); }

// The help page opens on top; the ledger stays as it is.
void Form25::Command7_Click() { app_.screen<Form32>().Show(); }

}  // namespace ledgerdesk
