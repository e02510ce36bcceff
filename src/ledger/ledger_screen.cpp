#include "ledger/ledger_screen.h"

#include "journal/account_chart.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/account_ledger.h"
#include "setup/account_tables.h"
#include "setup/form20.h"
#include "setup/form6.h"
#include "setup/print_layout.h"
#include "statements/tax_rate_file.h"

namespace ledgerdesk {

LedgerScreen::LedgerScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name)), book_(book) {}

const LedgerLayout& LedgerScreen::Layout() const {
  return book_ == Book::Plain ? PlainLedger() : TaxedLedger();
}

const Grid& LedgerScreen::Journal() const {
  if (book_ == Book::Plain) return app_.screen<form2>().MSFlexGrid1;
  return app_.screen<Form24>().MSFlexGrid1;
}

void LedgerScreen::ListAccount(const TextBox& code, Label& name, Grid& grid) {
  const Grid& openingBalances = book_ == Book::Plain ? app_.screen<Form6>().MSFlexGrid1
                                                     : app_.screen<Form20>().MSFlexGrid1;
  const AccountChart chart = AccountChart::Of(app_, book_);
  const AccountLedgerSources sources{book_,
                                     Journal(),
                                     JournalLayoutOf(book_),
                                     openingBalances,
                                     book_ == Book::Plain ? PlainOpeningBalances()
                                                          : TaxedOpeningBalances(),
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
        listing = BuildTaxLedger(ledger, Journal(), JournalLayoutOf(book_), Layout(),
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
