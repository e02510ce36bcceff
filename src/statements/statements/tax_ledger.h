#pragma once

#include <string_view>

#include "books/journal_layout.h"
#include "statements/ledger_layout.h"
#include "statements/ledger_listing.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// The taxed book's two consumption-tax ledgers.
enum class TaxLedger {
  InputTax,   // "仮払消費税", account 280
  OutputTax,  // "仮受消費税", account 430
};

// The tax ledger over the taxed journal, read through its view
// (CurrentJournalView): every side the tax account takes (TaxAccountSides,
// the rule its balance-sheet row sums), a side posted to the account itself
// with its full amount, a "課税" side that gives the account its tax part
// with that one line's tax part at `taxRate`. In date order under an opening
// row at 0, with a running balance; only the label when nothing qualifies.
// Throws on an amount or code it cannot read, having changed nothing.
LedgerListing BuildTaxLedger(TaxLedger ledger, const CellTable& journal,
                             const JournalLayout& journalLayout, const LedgerLayout& ledgerLayout,
                             double taxRate);

}  // namespace ledgerdesk
