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

Form20::Form20(App& app) : AccountScreen(app, "Form20") {
  Text3.setLocked(true);
  Label8.setForeColor(kRed);
  AddRow({&Label1});
  AddRow({&Text3});
  AddRow({&Label5, &List1, &Label2, &Text1, &Command1, &Label7});
  AddRow({&Label6, &List2, &Label3, &Text2, &Command2, &Label10});
  AddRow({&Label9, &List4, &Label4, &List3, &Command8});
  AddRow({&Command3, &Command4, &Command5, &Command6, &Command7});
  AddRow({&MSFlexGrid1});
  AddRow({&Label8});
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
  LayOutOpeningBalances(MSFlexGrid1, Table());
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
