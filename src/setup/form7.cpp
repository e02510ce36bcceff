#include "setup/form7.h"

#include "books/book_parts.h"
#include "shell/form13.h"

namespace ledgerdesk {
namespace {

const PLAccountLayout& Table() { return PartsOf(Book::Plain).plAccounts; }
std::string_view File() { return PartsOf(Book::Plain).files.plAccounts; }

}  // namespace

Form7::Form7(App& app) : AccountScreen(app, "form7") {
  Text2.setLocked(true);
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Label3, &List1, &Text1, &Command1});
  AddRow({&Text2});
  AddRow({&MSFlexGrid1});
  AddRow({&Command4, &Command5, &Command6, &Command2});
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command2.onClick([this] { Command2_Click(); });
}

void Form7::Form_Load() {
  LayOutPLAccounts(MSFlexGrid1, Table());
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
