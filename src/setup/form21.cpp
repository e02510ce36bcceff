#include "setup/form21.h"

#include "books/book_parts.h"
#include "common/tax.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

const PLAccountLayout& Table() { return PartsOf(Book::Taxed).plAccounts; }
std::string_view File() { return PartsOf(Book::Taxed).files.plAccounts; }

}  // namespace

Form21::Form21(App& app) : AccountScreen(app, "Form21") {
  Text2.setLocked(true);
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label5, &List2, &Label3, &Text1, &Label4, &List1, &Command1});
  AddRow({&Text2});
  AddRow({&MSFlexGrid1});
  AddRow({&Command5, &Command4, &Command2, &Command3});
  Command1.onClick([this] { Command1_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
}

void Form21::Form_Load() {
  LayOutPLAccounts(MSFlexGrid1, Table());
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
