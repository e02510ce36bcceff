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
  // Left, top, width and height in twips. The grid shows all 24 lines and
  // both columns whole.
  PlaceWidgets({6855, 10805}, {{&Label1, {120, 120, 1335, 300}},
                               {&Label2, {120, 480, 3690, 300}},
                               {&Label3, {120, 840, 1215, 495}},
                               {&List1, {1395, 840, 900, 495}},
                               {&Text1, {2355, 840, 3015, 495}},
                               {&Command1, {5430, 840, 975, 495}},
                               {&Text2, {120, 1395, 6615, 375}},
                               {&MSFlexGrid1, {120, 1830, 5925, 8295}},
                               {&Command4, {120, 10190, 1095, 495}},
                               {&Command5, {1275, 10190, 1095, 495}},
                               {&Command6, {2430, 10190, 1095, 495}},
                               {&Command2, {3585, 10190, 1095, 495}}});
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
  if (StoreTable(MSFlexGrid1, File())) GoTo<Form13>();
}

void Form7::Command2_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
