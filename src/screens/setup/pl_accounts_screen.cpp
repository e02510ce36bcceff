/*
 * Runs the profit-and-loss account screen that both books share. The book's look dresses the
 * widgets, Form_Load lays out the grid and fills the code list and tax-class list, and each button
 * handler registers a line, stores, reloads or prints the table. Saving always goes through
 * StoreLines. ReadyToClose uses the same path before the screen goes back to the menu.
 */
#include "setup/pl_accounts_screen.h"

#include <string>

#include "app/book_screens.h"
#include "app/shown_grid_file.h"
#include "books/book_parts.h"
#include "books/pl_account_operations.h"
#include "common/tax.h"
#include "setup/form21.h"
#include "setup/form7.h"

namespace ledgerdesk {

namespace {

// The book's parts supply the grid's column and print layouts and the file the table is stored in,
// so one screen class serves both books.
const PLAccountLayout& LinesLayout(Book book) { return PartsOf(book).plAccounts; }
std::string_view LinesFile(Book book) { return PartsOf(book).files.plAccounts; }
constexpr AccountTableFile kLines = AccountTableFile::PLAccounts;

}  // namespace

PLAccountsScreen::PLAccountsScreen(App& app, std::string name, Book book)
    : AccountScreen(app, std::move(name), book),
      look_(PLAccountsLookOf(book)) {
  Dress(look_.look);
}

void PLAccountsScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, LinesLayout(book_).columns);
  if (look_.classes != nullptr) {
    // Only a look with a class list gets the tax classes; where the member pointer is null, no
    // class is offered.
    for (const auto taxClass : kTaxClasses) (this->*look_.classes).AddItem(std::string(taxClass));
  }
  for (const auto code : kUserNamedPLCodes) (this->*look_.codes).AddItem(std::string(code));
}

void PLAccountsScreen::RegisterLine() {
  // Without a class list the registration is sent an empty class, so the code and the name alone
  // decide it.
  const std::string taxClass = look_.classes == nullptr ? "" : (this->*look_.classes).Text();
  // The name box is emptied whether or not a code matched.
  if (Told(RegisterPLLine(State(), (this->*look_.codes).Text(), Text1.Text(), taxClass))) {
    Text1.setText("");
  }
}

void PLAccountsScreen::Store() { StoreLines(); }

void PLAccountsScreen::Reload() { ReloadTable(MSFlexGrid1, kLines, LinesFile(book_)); }

void PLAccountsScreen::StoreThenMenu() {
  // The menu opens only for a stored table, or for one whose unstored edits the user agreed to
  // drop.
  if (ReadyToClose()) GoTo(BookMenu(app_, book_));
}

bool PLAccountsScreen::ReadyToClose() {
  if (StoreLines()) return true;
  // The file may be damaged or the folder closed to writing, beyond the
  // user's mending here: the way out stays open.
  if (!app_.desktop().AskYesNo(std::string(kLeaveUnstoredQuestion), std::string(kProductTitle))) {
    // A "no" keeps the screen shown, with the unstored edits still in the grid.
    return false;
  }
  // Leaving unstored puts the book's lines back as they were last stored, so no other screen reads
  // a name that was never saved.
  StoreOrLoadShown(MSFlexGrid1, [this](CellTable&) { PutBackPLAccountsAsStored(State()); });
  return true;
}

bool PLAccountsScreen::StoreLines() { return StoreTable(MSFlexGrid1, kLines, LinesFile(book_)); }

void PLAccountsScreen::Print() { PrintTable(MSFlexGrid1, LinesLayout(book_).print); }

Form7::Form7(App& app) : PLAccountsScreen(app, "form7", Book::Plain) {}
Form21::Form21(App& app) : PLAccountsScreen(app, "Form21", Book::Taxed) {}

}  // namespace ledgerdesk
