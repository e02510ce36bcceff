#include "ledger/ledger_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "ledger/account_ledger.h"
#include "platform/print_layout.h"

namespace ledgerdesk {

LedgerScreen::LedgerScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book) {}

const LedgerLayout& LedgerScreen::Layout() const {
  return ScreensOf(book_).ledger;
}

const CellTable& LedgerScreen::Journal() const {
  return app_.book(book_).journal;
}

void LedgerScreen::ListAccount(const TextBox& code, Label& name, Grid& grid) {
  const CellTable& openingBalances = app_.book(book_).tables.openingBalances;
  const AccountChart chart = AccountChartOf(app_, book_);
  const AccountLedgerSources sources{book_,
                                     Journal(),
                                     PartsOf(book_).journal,
                                     openingBalances,
                                     PartsOf(book_).openingBalances,
                                     chart,
                                     Layout()};
  LedgerListing listing;
  if (!Guarded([&] {
        listing = BuildAccountLedger(sources, code.Text(), [this] { return ReadTaxRate(app_); });
      })) {
    return;
  }
  ShowLedgerListing(std::move(listing), grid, name, Layout());
}

void LedgerScreen::ListTaxLedger(TaxLedger ledger, Label& name, Grid& grid) {
  LedgerListing listing;
  if (!Guarded([&] {
        listing = BuildTaxLedger(ledger, Journal(), PartsOf(book_).journal, Layout(),
                                 ReadTaxRate(app_));
      })) {
    return;
  }
  ShowLedgerListing(std::move(listing), grid, name, Layout());
}

void LedgerScreen::ClearListing(Grid& grid, TextBox& code, Label& name) {
  ClearLedger(grid, code, name, Layout());
}

void LedgerScreen::PrintListing(const Label& name, const Grid& grid) {
  PrintLayout layout = Layout().print;
  layout.title = LedgerPrintTitle(name);
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
