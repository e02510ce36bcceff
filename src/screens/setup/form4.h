#pragma once

#include "setup/setup_screen.h"

namespace ledgerdesk {

// The plain book's set-up screen: the user's name, file creation, and the way
// on to the account screens.
class Form4 final : public SetupScreen {
 public:
  explicit Form4(App& app);
};

}  // namespace ledgerdesk
