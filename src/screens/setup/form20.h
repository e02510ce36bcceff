#pragma once

#include "setup/opening_balances_screen.h"

namespace ledgerdesk {

// The taxed book's balance-sheet account table: account names, tax classes,
// opening balances, totals; stored as data03b2.txt.
class Form20 final : public OpeningBalancesScreen {
 public:
  explicit Form20(App& app);
};

}  // namespace ledgerdesk
