#pragma once

#include "setup/pl_accounts_screen.h"

namespace ledgerdesk {

// The plain book's profit-and-loss account table: the 24 lines, six of them
// named by the user; stored as data03p.txt.
class Form7 final : public PLAccountsScreen {
 public:
  explicit Form7(App& app);
};

}  // namespace ledgerdesk
