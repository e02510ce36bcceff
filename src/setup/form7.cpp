#include "setup/form7.h"

#include "books/book_parts.h"
#include "shell/form13.h"

namespace ledgerdesk {
namespace {

const PLAccountLayout& Table() { return PartsOf(Book::Plain).plAccounts; }
std::string_view File() { return PartsOf(Book::Plain).files.plAccounts; }

}  // namespace

Form7::Form7(App& app) : AccountScreen(app, "form7", Book::Plain) {
  Text2.setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  // Left, top, width and height in twips. The grid, all 24 lines and both
  // columns whole, takes the left under the titles; the registration row
  // stands right of it, its code list tall enough for five codes, the hint
  // under it and the buttons at the foot of the grid. The row stands beside
  // the grid, not above it: with a list of five codes it would push the
  // grid's foot off a laptop's screen.
  PlaceWidgets({12900, 9255}, {{&Label1, {120, 120, 1335, 300}},
                               {&Label2, {120, 480, 3690, 300}},
                               {&MSFlexGrid1, {120, 840, 5925, 8295}},
                               {&Label3, {6165, 840, 1215, 495}},
                               {&List1, {7440, 840, 900, 1410}},
                               {&Text1, {8400, 840, 3015, 495}},
                               {&Command1, {11475, 840, 975, 495}},
                               {&Text2, {6165, 2370, 6615, 375}},
                               {&Command4, {6165, 8640, 1095, 495}},
                               {&Command5, {7320, 8640, 1095, 495}},
                               {&Command6, {8475, 8640, 1095, 495}},
                               {&Command2, {9630, 8640, 1095, 495}}});
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command2.onClick([this] { Command2_Click(); });
}

void Form7::Form_Load() {
  LayOutColumns(MSFlexGrid1, Table().columns);
  for (const auto code : kUserNamedPLCodes) List1.AddItem(std::string(code));
}

void Form7::Command1_Click() { RegisterPLLine(MSFlexGrid1, Table(), List1, Text1, nullptr); }

void Form7::Command4_Click() { StoreTable(MSFlexGrid1, File()); }

void Form7::Command5_Click() { ReloadTable(MSFlexGrid1, File()); }

void Form7::Command6_Click() {
  if (StoredForClosing()) GoTo<Form13>();
}

bool Form7::StoredForClosing() { return StoreTable(MSFlexGrid1, File()); }

void Form7::Command2_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
