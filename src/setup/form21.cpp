#include "setup/form21.h"

#include "books/book_parts.h"
#include "common/tax.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

const PLAccountLayout& Table() { return PartsOf(Book::Taxed).plAccounts; }
std::string_view File() { return PartsOf(Book::Taxed).files.plAccounts; }

}  // namespace

Form21::Form21(App& app) : AccountScreen(app, "Form21", Book::Taxed) {
  Text2.setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  // Left, top, width and height in twips. The grid, all 24 lines and every
  // column but the hidden one whole, takes the left under the titles; the
  // registration row stands right of it, its lists tall enough for five
  // items, the hint under it and the buttons at the foot of the grid. The
  // row stands beside the grid, not above it: with lists of five items it
  // would push the grid's foot off a laptop's screen.
  PlaceWidgets({16215, 9255}, {{&Label1, {120, 120, 1335, 300}},
                               {&Label2, {120, 480, 4230, 300}},
                               {&MSFlexGrid1, {120, 840, 6720, 8295}},
                               {&Label5, {6960, 840, 900, 495}},
                               {&List2, {7920, 840, 900, 1410}},
                               {&Label3, {8880, 840, 1215, 495}},
                               {&Text1, {10155, 840, 3015, 495}},
                               {&Label4, {13230, 840, 675, 495}},
                               {&List1, {13965, 840, 1095, 1410}},
                               {&Command1, {15120, 840, 975, 495}},
                               {&Text2, {6960, 2370, 6855, 375}},
                               {&Command5, {6960, 8640, 1095, 495}},
                               {&Command4, {8115, 8640, 1095, 495}},
                               {&Command2, {9270, 8640, 1095, 495}},
                               {&Command3, {10425, 8640, 1095, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form21::Form_Load() {
  LayOutColumns(MSFlexGrid1, Table().columns);
  for (const auto taxClass : kTaxClasses) List1.AddItem(std::string(taxClass));
  for (const auto code : kUserNamedPLCodes) List2.AddItem(std::string(code));
}

void Form21::Command1_Click() { RegisterPLLine(MSFlexGrid1, Table(), List2, Text1, &List1); }

void Form21::Command5_Click() { StoreTable(MSFlexGrid1, File()); }

void Form21::Command4_Click() { ReloadTable(MSFlexGrid1, File()); }

void Form21::Command2_Click() {
  if (StoredForClosing()) GoTo<Form19>();
}

bool Form21::StoredForClosing() { return StoreTable(MSFlexGrid1, File()); }

void Form21::Command3_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
