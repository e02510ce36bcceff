#include "setup/form6.h"

#include "books/book_parts.h"
#include "setup/form7.h"
#include "shell/form13.h"

namespace ledgerdesk {
namespace {

const OpeningBalanceLayout& Table() { return PartsOf(Book::Plain).openingBalances; }
std::string_view File() { return PartsOf(Book::Plain).files.openingBalances; }

}  // namespace

Form6::Form6(App& app) : AccountScreen(app, "Form6", Book::Plain) {
  Text3.setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  Label2.setForeColor(kRed);
  // Left, top, width and height in twips. The grid, all 25 rows and both
  // sides whole, takes the left under the title; the names row and the
  // amounts row stand one under the other right of it, sharing their columns,
  // each code list tall enough for five codes; under them the hint, and at
  // the foot of the grid the warning and the buttons. The rows stand beside
  // the grid, not above it: with lists of five codes they would push its
  // foot off a laptop's screen.
  PlaceWidgets({19275, 9225}, {{&Label1, {120, 120, 2400, 300}},
                               {&MSFlexGrid1, {120, 480, 10560, 8625}},
                               {&Label3, {10800, 480, 975, 495}},
                               {&List1, {11835, 480, 900, 1410}},
                               {&Label4, {12795, 480, 1335, 495}},
                               {&Text1, {14190, 480, 3015, 495}},
                               {&Label5, {17265, 480, 855, 495}},
                               {&Command2, {18180, 480, 975, 495}},
                               {&Label6, {10800, 2010, 975, 495}},
                               {&List2, {11835, 2010, 900, 1410}},
                               {&Label7, {12795, 2010, 1335, 495}},
                               {&Text2, {14190, 2010, 3015, 495}},
                               {&Label8, {17265, 2010, 855, 495}},
                               {&Command3, {18180, 2010, 975, 495}},
                               {&Text3, {10800, 3600, 6600, 495}},
                               {&Label2, {10800, 8010, 1575, 495}},
                               {&Command1, {10800, 8610, 1095, 495}},
                               {&Command4, {11955, 8610, 1095, 495}},
                               {&Command5, {13110, 8610, 1095, 495}},
                               {&Command6, {14265, 8610, 1095, 495}},
                               {&Command7, {15420, 8610, 1095, 495}}});
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
}

void Form6::Form_Load() {
  LayOutColumns(MSFlexGrid1, Table().columns);
  for (const auto& code : Table().nameCodes) List1.AddItem(code);
  for (const auto& code : Table().amountCodes) List2.AddItem(code);
}

void Form6::Command2_Click() { RegisterOpeningName(MSFlexGrid1, Table(), List1, Text1); }

void Form6::Command3_Click() {
  RegisterOpeningBalance(MSFlexGrid1, Table(), List2, Text2, Label2);
}

void Form6::Command5_Click() { StoreWithTotals(MSFlexGrid1, Table(), File(), Label2); }

void Form6::Command1_Click() {
  // The totals row goes out as it stands, without being recomputed.
  if (StoreTable(MSFlexGrid1, File())) GoTo<Form7>();
}

void Form6::Command4_Click() { ReloadTable(MSFlexGrid1, File()); }

void Form6::Command6_Click() { GoTo<Form13>(); }

void Form6::Command7_Click() { PrintTable(MSFlexGrid1, Table().print); }

}  // namespace ledgerdesk
