#pragma once

#include "shell/main_menu.h"

namespace ledgerdesk {

// The taxed book's main menu, with the consumption-tax rate.
class Form19 final : public MainMenu {
 public:
  explicit Form19(App& app);
};

}  // namespace ledgerdesk
