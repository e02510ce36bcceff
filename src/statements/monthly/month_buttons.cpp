/*
 * Gives each of the twelve month buttons its look and a click handler that calls press with its
 * month, 1 for the first button, and returns their places in the same order.
 */
#include "statements/monthly/month_buttons.h"

#include <cstddef>

namespace ledgerdesk {

std::vector<Form::Placed> SetUpMonthButtons(
    const std::array<CommandButton*, kMonthsInYear>& buttons,
    const std::array<WidgetLook, kMonthsInYear>& looks, const std::function<void(int)>& press) {
  std::vector<Form::Placed> places;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int month = static_cast<int>(i) + 1;
    ApplyLook(*buttons[i], looks[i]);
    // The lambda keeps its own copy of press, so the handler does not depend on the caller's
    // function object staying alive.
    buttons[i]->onClick([press, month] { press(month); });
    places.push_back({buttons[i], looks[i].place});
  }
  return places;
}

}  // namespace ledgerdesk
