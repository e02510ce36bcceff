#pragma once

#include "ledger/ledger_screen.h"

namespace ledgerdesk {

// The plain book's account ledger.
class Form3 final : public LedgerScreen {
 public:
  explicit Form3(App& app) : LedgerScreen(app, "form3", Book::Plain) {}
};

}  // namespace ledgerdesk
