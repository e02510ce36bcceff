#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/look.h"
#include "common/month_day.h"
#include "controls/controls.h"
#include "controls/place.h"

namespace ledgerdesk {

// How a book draws the twelve month buttons of a monthly statement: January
// to June in one column and July to December in the column beside it, half
// a step lower, a step being 720 twips; where the screen parts them, April to
// June (and October to December) stand lower by the gap. Each half year's
// buttons have their colour.
struct MonthButtonsLook {
  std::array<std::string_view, kMonthsInYear> captions;  // January first
  std::array<int, 2> lefts;                               // of the two columns
  int januaryTop = 0;
  int gapAfterMarch = 0;
  int width = 0;
  int height = 0;
  Face face{};
  std::array<std::optional<unsigned>, 2> halfYearBacks{};
};

// Where month 1-12's button stands.
Place MonthButtonPlace(const MonthButtonsLook& look, int month);

// The parts of monthly statement S's buttons (S::kMonthButtons, January
// first) of months `first` to `last` (1-12), each pressing
// S::MonthButton_Click with its month.
template <typename S>
std::vector<Part<S>> MonthButtonParts(const MonthButtonsLook& look, int first = 1,
                                      int last = kMonthsInYear) {
  std::vector<Part<S>> parts;
  for (int month = first; month <= last; ++month) {
    const auto index = static_cast<std::size_t>(month - 1);
    parts.push_back({.widget = S::kMonthButtons[index],
                     .words = look.captions[index],
                     .handler = {&S::MonthButton_Click, month},
                     .face = look.face,
                     .back = look.halfYearBacks[month <= 6 ? 0 : 1],
                     .place = MonthButtonPlace(look, month)});
  }
  return parts;
}

}  // namespace ledgerdesk
