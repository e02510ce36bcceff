#include "setup/form20.h"

#include "books/book_parts.h"
#include "common/tax.h"
#include "setup/form21.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

const OpeningBalanceLayout& Table() { return PartsOf(Book::Taxed).openingBalances; }
std::string_view File() { return PartsOf(Book::Taxed).files.openingBalances; }

}  // namespace

Form20::Form20(App& app) : AccountScreen(app, "Form20", Book::Taxed) {
  Text3.setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  Label8.setForeColor(kRed);
  // Left, top, width and height in twips. The grid, all 25 rows and both
  // sides whole, takes the left under the title; the three registration rows
  // stand one under the other right of it, sharing their columns, each list
  // tall enough for five items; under them the notice, and at the foot of
  // the grid the warning and the row of buttons. The rows stand beside the
  // grid, not above it: with lists of five items they would push its foot
  // off a laptop's screen.
  PlaceWidgets({19965, 9225}, {{&Label1, {120, 120, 2400, 300}},
                               {&MSFlexGrid1, {120, 480, 11760, 8625}},
                               {&Label5, {12000, 480, 900, 495}},
                               {&List1, {12960, 480, 900, 1410}},
                               {&Label2, {13920, 480, 1215, 495}},
                               {&Text1, {15195, 480, 2700, 495}},
                               {&Command1, {17955, 480, 975, 495}},
                               {&Label7, {18990, 480, 855, 495}},
                               {&Label6, {12000, 2010, 900, 495}},
                               {&List2, {12960, 2010, 900, 1410}},
                               {&Label3, {13920, 2010, 1215, 495}},
                               {&Text2, {15195, 2010, 2700, 495}},
                               {&Command2, {17955, 2010, 975, 495}},
                               {&Label10, {18990, 2010, 855, 495}},
                               {&Label9, {12000, 3540, 900, 495}},
                               {&List4, {12960, 3540, 900, 1410}},
                               {&Label4, {13920, 3540, 1215, 495}},
                               {&List3, {15195, 3540, 2700, 1410}},
                               {&Command8, {17955, 3540, 975, 495}},
                               {&Text3, {12000, 5070, 3375, 1005}},
                               {&Label8, {12000, 8010, 1575, 495}},
                               {&Command3, {12000, 8610, 1215, 495}},
                               {&Command4, {13275, 8610, 1215, 495}},
                               {&Command5, {14550, 8610, 1215, 495}},
                               {&Command6, {15825, 8610, 1215, 495}},
                               {&Command7, {17100, 8610, 1215, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command8.onClick([this] { Command8_Click(); });
  Command7.onClick([this] { Command7_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
}

void Form20::Form_Load() {
  LayOutColumns(MSFlexGrid1, Table().columns);
  for (const auto& code : Table().nameCodes) List1.AddItem(code);
  for (const auto& code : Table().amountCodes) List2.AddItem(code);
  for (const auto taxClass : kTaxClasses) List3.AddItem(std::string(taxClass));
  for (const auto& code : Table().amountCodes) List4.AddItem(code);
}

void Form20::Command1_Click() { RegisterOpeningName(MSFlexGrid1, Table(), List1, Text1); }

void Form20::Command2_Click() {
  RegisterOpeningBalance(MSFlexGrid1, Table(), List2, Text2, Label8);
}

void Form20::Command8_Click() { RegisterOpeningClass(MSFlexGrid1, Table(), List4, List3); }

void Form20::Command7_Click() { StoreWithTotals(MSFlexGrid1, Table(), File(), Label8); }

void Form20::Command3_Click() {
  // The totals row goes out as it stands, without being recomputed.
  if (StoreTable(MSFlexGrid1, File())) GoTo<Form21>();
}

void Form20::Command6_Click() {
  ReloadTable(MSFlexGrid1, File(), MissingFile::Report);
}

void Form20::Command4_Click() { GoTo<Form19>(); }

void Form20::Command5_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
