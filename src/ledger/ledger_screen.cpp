/*
 * Implements the ledger screens' shared routines against the book chosen at construction, each
 * taking its layout from Layout() and turning failures into message boxes instead of letting them
 * escape.
 */
#include "ledger/ledger_screen.h"

#include "app/book_reading.h"
#include "platform/print_layout.h"
#include "statements/book_statements.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

LedgerScreen::LedgerScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book) {}

const LedgerLayout& LedgerScreen::Layout() const {
  return StatementPartsOf(book_).ledger;
}

void LedgerScreen::ListAccount(const TextBox& code, Label& name, Grid& grid) {
  LedgerListing listing;
  // The listing is built in a local first, so a failure returns before ShowLedgerListing touches
  // the grid or the label.
  if (!Guarded([&] {
        listing = AccountLedgerListing(app_.book(book_), code.Text(), TaxRateFile(app_));
      })) {
    return;
  }
  ShowLedgerListing(std::move(listing), grid, name, Layout());
}

void LedgerScreen::ListTaxLedger(TaxLedger ledger, Label& name, Grid& grid) {
  LedgerListing listing;
  if (!Guarded([&] { listing = TaxLedgerListing(app_.book(book_), ledger, TaxRateFile(app_)); })) {
    return;
  }
  ShowLedgerListing(std::move(listing), grid, name, Layout());
}

void LedgerScreen::ClearListing(Grid& grid, TextBox& code, Label& name) {
  ClearLedger(grid, code, name, Layout());
}

void LedgerScreen::PrintListing(const Label& name, const Grid& grid) {
  // A copy of the print settings, so setting the title leaves the shared static layout unchanged.
  PrintLayout layout = Layout().print;
  layout.title = LedgerPrintTitle(name);
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
