/*
 * Works out where a month button stands from its column and its row.
 */
#include "statements/monthly/month_buttons.h"

namespace ledgerdesk {

Place MonthButtonPlace(const MonthButtonsLook& look, int month) {
  constexpr int kStep = 720;
  const int column = (month - 1) / 6;
  const int row = (month - 1) % 6;
  // Example: month 8 is column 1, row 1, so its top is januaryTop + 360 + 720. Rows 3 to 5 (April
  // to June, October to December) also add gapAfterMarch.
  const int top =
      look.januaryTop + column * kStep / 2 + row * kStep + (row >= 3 ? look.gapAfterMarch : 0);
  return {look.lefts[static_cast<std::size_t>(column)], top, look.width, look.height};
}

}  // namespace ledgerdesk
