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
  Label2.setForeColor(kRed);
  // Left, top, width and height in twips. The names row and the amounts row
  // share their columns; the grid shows all 25 rows and both sides whole;
  // the warning, the hint and the buttons share one line under it.
  PlaceWidgets({14250, 10950}, {{&Label1, {120, 120, 2400, 300}},
                                {&Label3, {120, 480, 975, 495}},
                                {&List1, {1155, 480, 900, 495}},
                                {&Label4, {2115, 480, 1335, 495}},
                                {&Text1, {3510, 480, 3015, 495}},
                                {&Label5, {6585, 480, 855, 495}},
                                {&Command2, {7500, 480, 975, 495}},
                                {&Label6, {120, 1035, 975, 495}},
                                {&List2, {1155, 1035, 900, 495}},
                                {&Label7, {2115, 1035, 1335, 495}},
                                {&Text2, {3510, 1035, 3015, 495}},
                                {&Label8, {6585, 1035, 855, 495}},
                                {&Command3, {7500, 1035, 975, 495}},
                                {&MSFlexGrid1, {120, 1650, 9810, 8625}},
                                {&Label2, {120, 10335, 1575, 495}},
                                {&Text3, {1755, 10335, 6600, 495}},
                                {&Command1, {8415, 10335, 1095, 495}},
                                {&Command4, {9570, 10335, 1095, 495}},
                                {&Command5, {10725, 10335, 1095, 495}},
                                {&Command6, {11880, 10335, 1095, 495}},
                                {&Command7, {13035, 10335, 1095, 495}}});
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
