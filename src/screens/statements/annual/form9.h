#pragma once

#include "statements/annual/statements_menu_screen.h"

namespace ledgerdesk {

// The plain book's statements menu.
class Form9 final : public StatementsMenuScreen {
 public:
  explicit Form9(App& app) : StatementsMenuScreen(app, "Form9", Book::Plain) {}
};

}  // namespace ledgerdesk
