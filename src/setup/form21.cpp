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
  // Left, top, width and height in twips. The grid shows all 24 lines and
  // every column but the hidden one whole.
  PlaceWidgets({9375, 10805}, {{&Label1, {120, 120, 1335, 300}},
                               {&Label2, {120, 480, 4230, 300}},
                               {&Label5, {120, 840, 900, 495}},
                               {&List2, {1080, 840, 900, 495}},
                               {&Label3, {2040, 840, 1215, 495}},
                               {&Text1, {3315, 840, 3015, 495}},
                               {&Label4, {6390, 840, 675, 495}},
                               {&List1, {7125, 840, 1095, 495}},
                               {&Command1, {8280, 840, 975, 495}},
                               {&Text2, {120, 1395, 6855, 375}},
                               {&MSFlexGrid1, {120, 1830, 6720, 8295}},
                               {&Command5, {120, 10190, 1095, 495}},
                               {&Command4, {1275, 10190, 1095, 495}},
                               {&Command2, {2430, 10190, 1095, 495}},
                               {&Command3, {3585, 10190, 1095, 495}}});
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
  if (StoreTable(MSFlexGrid1, File())) GoTo<Form19>();
}

void Form21::Command3_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
