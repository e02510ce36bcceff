#pragma once

#include <functional>
#include <string_view>

#include "books/account_chart.h"
#include "books/account_tables.h"
#include "books/journal_layout.h"
#include "statements/ledger_layout.h"
#include "statements/ledger_listing.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// What one book's account ledger reads: the journal (through its view,
// CurrentJournalView), the opening balance sheet and the names, as the
// screens hold them at the press.
struct AccountLedgerSources {
  Book book;
  const CellTable& journal;
  const JournalLayout& journalLayout;
  const CellTable& openingBalances;
  const OpeningBalanceLayout& openingLayout;
  const AccountChart& chart;
  const LedgerLayout& ledger;
};

// The text the name label gets for an empty code box.
inline constexpr std::string_view kLedgerCodeError = "科目コードエラー";

// The ledger of the account whose code the box holds, both books: every
// journal side whose code equals the box's text exactly, in date order under
// the opening row, with the running balance by the account's kind. A line with
// the code on both sides is listed twice, once per side. The taxed book shows
// a "課税" side's amount net of tax at the rate `readTaxRate` gives, asked
// once and only when a listed side is "課税"; an account without one lists
// without a rate. An empty box lists nothing and names the error in the
// label. Throws on any input it cannot use, having changed nothing.
LedgerListing BuildAccountLedger(const AccountLedgerSources& sources, std::string_view codeText,
                                 const std::function<double()>& readTaxRate);

}  // namespace ledgerdesk
