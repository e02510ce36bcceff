#pragma once

#include "setup/pl_accounts_screen.h"

namespace ledgerdesk {

// The taxed book's profit-and-loss account table: the 24 lines with their
// tax classes, six of them named by the user; stored as data03p2.txt.
class Form21 final : public PLAccountsScreen {
 public:
  explicit Form21(App& app);
};

}  // namespace ledgerdesk
