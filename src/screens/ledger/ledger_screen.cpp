/*
 * Lists one book's ledgers into the grid and prints them. The constructor dresses the screen in
 * its book's look. Each button handler passes the fixed widgets (code box Text1, name label
 * Label4, grid MSFlexGrid1) to a private helper. A listing is pressed from the book's state and
 * the tax-rate file, and is shown only when Told accepts its answer. Its name is kept in
 * listedName_ for PrintListing's title until Clear empties it.
 */
#include "ledger/ledger_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "controls/print_layout.h"
#include "shell/form32.h"
#include "shell/form37.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

LedgerScreen::LedgerScreen(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book) {
  Dress(LedgerLookOf(book).look);
  if (LedgerLookOf(book).help) TakeAlongWhenHidden<Form32>();
}

void LedgerScreen::Form_Load() { LayOutLedgerGrid(MSFlexGrid1, Layout()); }

void LedgerScreen::ShowAccount() { ListAccount(Text1, Label4, MSFlexGrid1); }
void LedgerScreen::ShowInputTax() { ListTaxLedger(TaxLedger::InputTax, Label4, MSFlexGrid1); }
void LedgerScreen::ShowOutputTax() { ListTaxLedger(TaxLedger::OutputTax, Label4, MSFlexGrid1); }
void LedgerScreen::Clear() { ClearListing(MSFlexGrid1, Text1, Label4); }
void LedgerScreen::Print() { PrintListing(MSFlexGrid1); }
void LedgerScreen::BackToMenu() { GoTo(BookMenu(app_, book_)); }
void LedgerScreen::ShowSupport() { GoTo<Form37>(); }
void LedgerScreen::ShowHelp() { app_.screen<Form32>().Show(); }

const LedgerLayout& LedgerScreen::Layout() const {
  return StatementPartsOf(book_).ledger;
}

void LedgerScreen::ListAccount(const TextBox& code, Label& name, Grid& grid) {
  Answer<LedgerListing> listing =
      PressAccountLedger(app_.book(book_), code.Text(), TaxRateFile(app_));
  // A failed answer touches nothing: the label, the grid and listedName_ keep the last listing.
  if (Told(listing)) ShowListing(std::move(*listing), name, grid);
}

void LedgerScreen::ListTaxLedger(TaxLedger ledger, Label& name, Grid& grid) {
  Answer<LedgerListing> listing = PressTaxLedger(app_.book(book_), ledger, TaxRateFile(app_));
  if (Told(listing)) ShowListing(std::move(*listing), name, grid);
}

void LedgerScreen::ShowListing(LedgerListing listing, Label& name, Grid& grid) {
  // A listing without a label leaves the kept name as it was, so the next print still titles the
  // earlier name.
  if (listing.label) listedName_ = *listing.label;
  ShowLedgerListing(std::move(listing), grid, name, Layout());
}

void LedgerScreen::ClearListing(Grid& grid, TextBox& code, Label& name) {
  ClearLedger(grid, code, name, Layout());
  listedName_.clear();
}

void LedgerScreen::PrintListing(const Grid& grid) {
  // A copy, so setting the title leaves the book's shared layout untouched.
  PrintLayout layout = Layout().print;
  layout.title = LedgerPrintTitle(listedName_);
  Told(PrintGrid(app_.printer(), app_.desktop(), grid, layout));
}

}  // namespace ledgerdesk
