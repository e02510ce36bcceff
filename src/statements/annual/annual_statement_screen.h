#pragma once

#include <functional>
#include <string_view>

#include "app/screen.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/print_layout.h"
#include "statements/annual/statement_result.h"

namespace ledgerdesk {

// The refusal of a deduction chosen before the year's figures were shown.
inline constexpr std::string_view kComputeFirstMessage =
    "まず、「金額」ボタンを押して金額を表示させてください。";

// The refusal of a balance sheet asked for before the year's profit and loss.
inline constexpr std::string_view kStartWithPLMessage = "必ず、年次損益計算書から始めてください。";

// What the annual profit-and-loss and balance-sheet screens of both books do
// alike, each on its own grid.
class AnnualStatementScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  // A compute button: the whole result is worked out first; only then are
  // its cells written. Any failure shows the input error box and leaves every
  // cell as it was.
  void ComputeThenCommit(Grid& grid, const std::function<CellTexts()>& compute);

  // The blue-form special deduction chosen in `list`: lines 22 and 23 of the
  // amount column from line 21. Refused with its own message, changing
  // nothing, while line 21 holds no figure.
  void ApplySpecialDeduction(Grid& grid, int amountCol, const ListBox& list);

  // Whether line 21 of the profit-and-loss grid holds a figure, as the
  // balance sheet needs; if not, the refusal is shown.
  bool RequireComputedIncome(const Grid& pl, int amountCol);

  // Prints the grid under its title; a failing printer is reported.
  void PrintStatement(const Grid& grid, const PrintLayout& layout);
};

}  // namespace ledgerdesk
