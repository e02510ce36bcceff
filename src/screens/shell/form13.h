#pragma once

#include "shell/main_menu.h"

namespace ledgerdesk {

// The plain book's main menu.
class Form13 final : public MainMenu {
 public:
  explicit Form13(App& app);
};

}  // namespace ledgerdesk
