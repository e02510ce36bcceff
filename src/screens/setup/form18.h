#pragma once

#include "setup/setup_screen.h"

namespace ledgerdesk {

// The taxed book's set-up screen: the user's name, file creation, and the way
// on to the account screens (it stays shown under them).
class Form18 final : public SetupScreen {
 public:
  explicit Form18(App& app);
};

}  // namespace ledgerdesk
