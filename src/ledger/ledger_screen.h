#pragma once

#include <string>

#include "app/screen.h"
#include "ledger/ledger_grid.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/tax_ledger.h"

namespace ledgerdesk {

// What the two ledger screens share: one listing, clearing and printing
// routine each, run with the screen's own book and widgets.
class LedgerScreen : public Screen {
 protected:
  LedgerScreen(App& app, std::string name, Book book);

  const LedgerLayout& Layout() const;

  // "ＯＫ" / "O　K": the account of the code box, read from the book's state
  // (AccountLedgerListing). A failure shows the handlers' message box and
  // leaves the label and the grid as they were.
  void ListAccount(const TextBox& code, Label& name, Grid& grid);

  // "仮払消費税" / "仮受消費税" (taxed book, TaxLedgerListing), with the same
  // failure handling.
  void ListTaxLedger(TaxLedger ledger, Label& name, Grid& grid);

  // "クリアー".
  void ClearListing(Grid& grid, TextBox& code, Label& name);

  // "印　刷": title and every grid row, after the printer dialog is confirmed.
  void PrintListing(const Label& name, const Grid& grid);

 private:
  Book book_;
};

}  // namespace ledgerdesk
