#pragma once

#include "statements/annual/statements_menu_screen.h"

namespace ledgerdesk {

// The taxed book's statements menu.
class Form26 final : public StatementsMenuScreen {
 public:
  explicit Form26(App& app) : StatementsMenuScreen(app, "Form26", Book::Taxed) {}
};

}  // namespace ledgerdesk
