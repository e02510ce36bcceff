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
  Label8.setForeColor(kRed);
  // Left, top, width and height in twips. The notice takes the top left
  // corner; beside it the heading and the three registration rows, which
  // share their columns; under them the buttons down the left edge, the
  // warning at the bottom left and the grid, all 25 rows and both sides
  // whole, right of them.
  PlaceWidgets({12965, 10950}, {{&Label1, {3600, 120, 2400, 300}},
                                {&Text3, {120, 120, 3375, 1005}},
                                {&Label5, {3600, 480, 900, 495}},
                                {&List1, {4560, 480, 900, 495}},
                                {&Label2, {5520, 480, 1215, 495}},
                                {&Text1, {6795, 480, 3015, 495}},
                                {&Command1, {9870, 480, 975, 495}},
                                {&Label7, {10905, 480, 855, 495}},
                                {&Label6, {3600, 1035, 900, 495}},
                                {&List2, {4560, 1035, 900, 495}},
                                {&Label3, {5520, 1035, 1215, 495}},
                                {&Text2, {6795, 1035, 3015, 495}},
                                {&Command2, {9870, 1035, 975, 495}},
                                {&Label10, {10905, 1035, 855, 495}},
                                {&Label9, {3600, 1590, 900, 495}},
                                {&List4, {4560, 1590, 900, 495}},
                                {&Label4, {5520, 1590, 1215, 495}},
                                {&List3, {6795, 1590, 3015, 495}},
                                {&Command8, {9870, 1590, 975, 495}},
                                {&Command3, {120, 2205, 1215, 495}},
                                {&Command4, {120, 2760, 1215, 495}},
                                {&Command5, {120, 3315, 1215, 495}},
                                {&Command6, {120, 3870, 1215, 495}},
                                {&Command7, {120, 4425, 1215, 495}},
                                {&MSFlexGrid1, {1800, 2205, 11045, 8625}},
                                {&Label8, {120, 10335, 1575, 495}}});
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
