#pragma once

#include "app/screen.h"
#include "controls/grid.h"
#include "controls/print_layout.h"

namespace ledgerdesk {

// What every statement screen (annual and monthly, both books) does alike.
class StatementScreen : public BookScreen {
 public:
  using BookScreen::BookScreen;

 protected:
  // Prints the grid under its title; a failing printer is reported.
  void PrintStatement(const Grid& grid, const PrintLayout& layout);
};

}  // namespace ledgerdesk
