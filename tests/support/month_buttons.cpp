/*
 * Finds the button for a month (1 = January) on a book's monthly profit-and-loss or balance-sheet
 * screen: Book::Plain uses Form5 and Form12, any other book Form29 and Form30. Each lookup lists
 * the twelve button addresses in month order and takes entry month - 1, so a month outside 1..12
 * throws std::out_of_range from at().
 */
#include "support/month_buttons.h"

#include <array>
#include <cstddef>

#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk::testing {
namespace {

// The profit-and-loss screens number January's button Command1, the balance
// sheets Command2.
template <typename Screen>
CommandButton& ProfitAndLossMonth(Screen& f, int month) {
  const std::array<CommandButton*, 12> buttons = {
      &f.Command1, &f.Command2, &f.Command3, &f.Command4,  &f.Command5,  &f.Command6,
      &f.Command7, &f.Command8, &f.Command9, &f.Command10, &f.Command11, &f.Command12};
  return *buttons.at(static_cast<std::size_t>(month - 1));
}

template <typename Screen>
CommandButton& BalanceSheetMonth(Screen& f, int month) {
  // This table starts one button later than the profit-and-loss one, so month 1 gives Command2 and
  // month 12 gives Command13.
  const std::array<CommandButton*, 12> buttons = {
      &f.Command2, &f.Command3, &f.Command4,  &f.Command5,  &f.Command6,  &f.Command7,
      &f.Command8, &f.Command9, &f.Command10, &f.Command11, &f.Command12, &f.Command13};
  return *buttons.at(static_cast<std::size_t>(month - 1));
}

}  // namespace

CommandButton& MonthlyPLButton(App& app, Book book, int month) {
  return book == Book::Plain ? ProfitAndLossMonth(app.screen<Form5>(), month)
                             : ProfitAndLossMonth(app.screen<Form29>(), month);
}

CommandButton& MonthlySheetButton(App& app, Book book, int month) {
  return book == Book::Plain ? BalanceSheetMonth(app.screen<Form12>(), month)
                             : BalanceSheetMonth(app.screen<Form30>(), month);
}

}  // namespace ledgerdesk::testing
