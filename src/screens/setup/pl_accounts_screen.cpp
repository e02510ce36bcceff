#include "setup/pl_accounts_screen.h"

#include <filesystem>

#include "app/book_screens.h"
#include "app/shown_grid_file.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "common/tax.h"
#include "platform/text_file.h"
#include "setup/form21.h"
#include "setup/form7.h"

namespace ledgerdesk {

namespace {

const PLAccountLayout& LinesLayout(Book book) { return PartsOf(book).plAccounts; }
std::string_view LinesFile(Book book) { return PartsOf(book).files.plAccounts; }

}  // namespace

PLAccountsScreen::PLAccountsScreen(App& app, std::string name, Book book)
    : AccountScreen(app, std::move(name), book),
      book_(book),
      look_(PLAccountsLookOf(book)) {
  Dress(look_.look);
}

void PLAccountsScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, LinesLayout(book_).columns);
  if (look_.classes != nullptr) {
    for (const auto taxClass : kTaxClasses) (this->*look_.classes).AddItem(std::string(taxClass));
  }
  for (const auto code : kUserNamedPLCodes) (this->*look_.codes).AddItem(std::string(code));
}

void PLAccountsScreen::RegisterLine() {
  const ListBox* classes = look_.classes == nullptr ? nullptr : &(this->*look_.classes);
  RegisterPLLine(MSFlexGrid1, LinesLayout(book_), this->*look_.codes, Text1, classes);
}

void PLAccountsScreen::LoadStored() {
  StoreOrLoadShown(MSFlexGrid1, [this](CellTable&) {
    app_.book(book_).LoadPLAccounts(app_.Path(LinesFile(book_)));
  });
}

void PLAccountsScreen::Store() { StoreLines(); }

void PLAccountsScreen::Reload() { ReportingSystemErrors([this] { LoadStored(); }); }

void PLAccountsScreen::StoreThenMenu() {
  if (ReadyToClose()) GoTo(BookMenu(app_, book_));
}

bool PLAccountsScreen::ReadyToClose() {
  if (StoreLines()) return true;
  // The file may be damaged or the folder closed to writing, beyond the
  // user's mending here: the way out stays open.
  if (!app_.desktop().AskYesNo(std::string(kLeaveUnstoredQuestion), std::string(kProductTitle))) {
    return false;
  }
  PutBackAsStored();
  return true;
}

bool PLAccountsScreen::StoreLines() {
  if (!StoreTable(MSFlexGrid1, LinesFile(book_))) return false;
  KeepAsStored();
  return true;
}

void PLAccountsScreen::KeepAsStored() {
  PasteGridFileText(app_.book(book_).tables.plAccountsAsStored, GridFileText(MSFlexGrid1.Cells()));
}

void PLAccountsScreen::PutBackAsStored() {
  PasteGridFileText(MSFlexGrid1, GridFileText(app_.book(book_).tables.plAccountsAsStored));
}

void PLAccountsScreen::Print() { PrintTable(MSFlexGrid1, LinesLayout(book_).print); }

Form7::Form7(App& app) : PLAccountsScreen(app, "form7", Book::Plain) {}
Form21::Form21(App& app) : PLAccountsScreen(app, "Form21", Book::Taxed) {}

}  // namespace ledgerdesk
