#pragma once

#include <array>
#include <cstdint>

namespace ledgerdesk {

// A journal date is month * 100 + day as decimal text ("110" is 10 January);
// the books hold one calendar year and no year number.

inline constexpr int kMonthsInYear = 12;

// The last MonthDay of each month, January first. February always ends at
// 229 so that a leap day is never cut off.
inline constexpr std::array<std::int16_t, kMonthsInYear> kMonthEndCutoffs = {
    131, 229, 331, 430, 531, 630, 731, 831, 930, 1031, 1130, 1231};

// The cut-off of month 1..12; any other month is a ProgrammingError.
std::int16_t MonthEndCutoff(int month);

}  // namespace ledgerdesk
