#include "setup/form6.h"

#include "books/book_parts.h"
#include "setup/form7.h"
#include "shell/form13.h"

namespace ledgerdesk {
namespace {

const OpeningBalanceLayout& Table() { return PartsOf(Book::Plain).openingBalances; }
std::string_view File() { return PartsOf(Book::Plain).files.openingBalances; }

}  // namespace

Form6::Form6(App& app) : AccountScreen(app, "Form6") {
  Text3.setLocked(true);
  Label2.setForeColor(kRed);
  AddRow({&Label1});
  AddRow({&Label3, &List1, &Label4, &Text1, &Label5, &Command2});
  AddRow({&Label6, &List2, &Label7, &Text2, &Label8, &Command3});
  AddRow({&MSFlexGrid1});
  AddRow({&Label2});
  AddRow({&Text3});
  AddRow({&Command1, &Command4, &Command5, &Command6, &Command7});
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
}

void Form6::Form_Load() {
  LayOutOpeningBalances(MSFlexGrid1, Table());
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
