#pragma once

#include "setup/opening_balances_screen.h"

namespace ledgerdesk {

// The plain book's balance-sheet account table: account names, opening
// balances, totals; stored as data03b.txt.
class Form6 final : public OpeningBalancesScreen {
 public:
  explicit Form6(App& app);
};

}  // namespace ledgerdesk
