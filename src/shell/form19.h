#pragma once

#include "shell/main_menu.h"

namespace ledgerdesk {

// The taxed book's main menu, with the consumption-tax rate.
class Form19 final : public MainMenu {
 public:
  explicit Form19(App& app);

  // The box of the book's consumption-tax rate, which opening the book fills
  // from the rate file.
  TextBox& RateBox() { return Text1; }
};

}  // namespace ledgerdesk
