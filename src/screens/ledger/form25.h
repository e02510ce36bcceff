#pragma once

#include "ledger/ledger_screen.h"

namespace ledgerdesk {

// The taxed book's account ledger, with the input-tax and output-tax ledgers.
class Form25 final : public LedgerScreen {
 public:
  explicit Form25(App& app) : LedgerScreen(app, "Form25", Book::Taxed) {}
};

}  // namespace ledgerdesk
