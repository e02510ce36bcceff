#pragma once

#include <functional>
#include <optional>

#include "app/screen.h"
#include "controls/grid.h"
#include "controls/print_layout.h"
#include "statements/book_statements.h"

namespace ledgerdesk {

// What every statement screen (annual and monthly, both books) does alike.
class StatementScreen : public BookScreen {
 public:
  using BookScreen::BookScreen;

 protected:
  // A compute button: one operation of statements/statement_presses.h,
  // which puts the press in place whole or changes nothing. A refusal is
  // shown in its own words, any failure as the input error box.
  void Press(const std::function<std::optional<Refusal>()>& press);

  // Prints the grid under its title; a failing printer is reported.
  void PrintStatement(const Grid& grid, const PrintLayout& layout);
};

}  // namespace ledgerdesk
