#pragma once

#include <string>
#include <string_view>

#include "books/book.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

// The refusal of a deduction chosen before the year's figures were shown.
inline constexpr std::string_view kComputeFirstMessage =
    "まず、「金額」ボタンを押して金額を表示させてください。";

// The refusal of a balance sheet asked for before the year's profit and loss.
inline constexpr std::string_view kStartWithPLMessage = "必ず、年次損益計算書から始めてください。";

// What the annual profit-and-loss and balance-sheet screens of both books do
// alike, each on its own grid.
class AnnualStatementScreen : public StatementScreen {
 public:
  AnnualStatementScreen(App& app, std::string name, Book book)
      : StatementScreen(app, std::move(name), book), book_(book) {}

 protected:
  // The blue-form special deduction chosen in `list`: lines 22 and 23 of the
  // amount column from line 21. Refused with its own message, changing
  // nothing, while line 21 holds no figure.
  void ApplySpecialDeduction(Grid& grid, int amountCol, const ListBox& list);

  // Whether line 21 of the profit-and-loss grid holds a figure, as the
  // balance sheet needs; if not, the refusal is shown.
  bool RequireComputedIncome(const Grid& pl, int amountCol);

  const Book book_;
};

}  // namespace ledgerdesk
