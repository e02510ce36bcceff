/*
 * Looks up a month's last MonthDay from kMonthEndCutoffs; month 3 reads index 2, giving 331.
 */
#include "common/month_day.h"

#include <string>

#include "common/errors.h"

namespace ledgerdesk {

std::int16_t MonthEndCutoff(int month) {
  if (month < 1 || month > 12) {
    throw ProgrammingError("month out of range: " + std::to_string(month));
  }
  return kMonthEndCutoffs[static_cast<std::size_t>(month - 1)];
}

}  // namespace ledgerdesk
