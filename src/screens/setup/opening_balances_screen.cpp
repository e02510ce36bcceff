/*
 * Runs the balance-sheet account screen against its book's state. The constructor dresses it by
 * the book's look and ties the red warning to the state's openingUnbalanced value. Form_Load lays
 * out the grid and fills the code lists. Each button handler either passes list and box text to a
 * state operation and shows its answer through Told, or stores, reloads or prints the grid through
 * AccountScreen.
 */
#include "setup/opening_balances_screen.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "books/opening_balance_operations.h"
#include "common/tax.h"
#include "controls/controls.h"
#include "setup/form20.h"
#include "setup/form6.h"

namespace ledgerdesk {

namespace {

const OpeningBalanceLayout& SheetLayout(Book book) { return PartsOf(book).openingBalances; }
std::string_view SheetFile(Book book) { return PartsOf(book).files.openingBalances; }
constexpr AccountTableFile kSheet = AccountTableFile::OpeningBalances;

}  // namespace

OpeningBalancesScreen::OpeningBalancesScreen(App& app, std::string name, Book book)
    : AccountScreen(app, std::move(name), book), look_(OpeningBalancesLookOf(book)) {
  Dress(look_.look);
  // The subscription is held in warningShown_. The warning text shows only while the state reports
  // the sides unbalanced and is emptied otherwise.
  warningShown_ = State().openingUnbalanced.Follow([this](bool unbalanced) {
    (this->*look_.warning).setCaption(unbalanced ? std::string(kUnbalancedWarning) : "");
  });
}

void OpeningBalancesScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, SheetLayout(book_).columns);
  for (const auto& code : SheetLayout(book_).nameCodes) List1.AddItem(code);
  for (const auto& code : SheetLayout(book_).amountCodes) List2.AddItem(code);
  // The plain book's look has no class lists, so it stops here before either member pointer is
  // followed.
  if (look_.classes == nullptr) return;
  for (const auto taxClass : kTaxClasses) (this->*look_.classes).AddItem(std::string(taxClass));
  // The class registration offers the same codes as the balance registration.
  for (const auto& code : SheetLayout(book_).amountCodes) (this->*look_.classCodes).AddItem(code);
}

void OpeningBalancesScreen::RegisterName() {
  // A name typed without a code is discarded too.
  if (Told(RegisterOpeningName(State(), List1.Text(), Text1.Text()))) Text1.setText("");
}

void OpeningBalancesScreen::RegisterBalance() {
  // The box is emptied only on success, so a rejected amount stays to be corrected.
  if (Told(RegisterOpeningBalance(State(), List2.Text(), Text2.Text()))) Text2.setText("");
}

void OpeningBalancesScreen::RegisterClass() {
  Told(RegisterOpeningClass(State(), (this->*look_.classCodes).Text(),
                            (this->*look_.classes).Text()));
}

void OpeningBalancesScreen::StoreTotals() {
  StoreOrLoad(MSFlexGrid1, [this] {
    return StoreOpeningBalancesWithTotals(State(), app_.Path(SheetFile(book_)));
  });
}

void OpeningBalancesScreen::StoreThenNext() {
  // The totals row goes out as it stands, without being recomputed. The
  // file may be damaged or the folder closed to writing, beyond the user's
  // mending here: the way on to the next table, whose own file may be
  // sound, stays open.
  if (!StoreTable(MSFlexGrid1, kSheet, SheetFile(book_)) &&
      !app_.desktop().AskYesNo(std::string(kGoOnUnstoredQuestion), std::string(kProductTitle))) {
    return;
  }
  // Reached when the table was stored or the user chose to go on unstored.
  GoTo(look_.next(app_));
}

void OpeningBalancesScreen::Reload() { ReloadTable(MSFlexGrid1, kSheet, SheetFile(book_)); }

void OpeningBalancesScreen::ReloadReporting() {
  ReloadTable(MSFlexGrid1, kSheet, SheetFile(book_), MissingTableFile::Report);
}

void OpeningBalancesScreen::BackToMenu() { GoTo(BookMenu(app_, book_)); }

void OpeningBalancesScreen::Print() { PrintTable(MSFlexGrid1, SheetLayout(book_).print); }

Form6::Form6(App& app) : OpeningBalancesScreen(app, "Form6", Book::Plain) {}
Form20::Form20(App& app) : OpeningBalancesScreen(app, "Form20", Book::Taxed) {}

}  // namespace ledgerdesk
