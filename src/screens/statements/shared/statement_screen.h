#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "app/screen.h"
#include "controls/grid.h"
#include "controls/print_layout.h"
#include "statements/book_statements.h"
#include "statements/statement_cells.h"

namespace ledgerdesk {

// What every statement screen (annual and monthly, both books) does alike.
class StatementScreen : public BookScreen {
 public:
  using BookScreen::BookScreen;

 protected:
  // A compute button: the whole result is worked out first; only then is it
  // written. Any failure shows the input error box and changes nothing.
  template <std::invocable Compute, std::invocable<std::invoke_result_t<Compute>> Commit>
  void ComputeThenCommit(Compute compute, Commit commit) {
    std::optional<decltype(compute())> result;
    if (!Guarded([&] { result.emplace(compute()); })) return;
    commit(*result);
  }

  // The same for a result that is cells of one grid.
  void ComputeThenCommit(Grid& grid, const std::function<CellTexts()>& compute);

  // The same for a press that may be refused: the refusal is shown in its
  // own words, and nothing is written.
  void ComputeOrRefuse(Grid& grid, const std::function<Refusable<CellTexts>()>& compute);

  // Prints the grid under its title; a failing printer is reported.
  void PrintStatement(const Grid& grid, const PrintLayout& layout);
};

}  // namespace ledgerdesk
