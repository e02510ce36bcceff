#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ledgerdesk {

// A journal date is month * 100 + day as decimal text ("110" is 10 January);
// the books hold one calendar year and no year number.

// The last MonthDay of each month, January first. February always ends at
// 229 so that a leap day is never cut off.
inline constexpr std::array<std::int16_t, 12> kMonthEndCutoffs = {
    131, 229, 331, 430, 531, 630, 731, 831, 930, 1031, 1130, 1231};

// The cut-off of month 1..12; any other month is a ProgrammingError.
std::int16_t MonthEndCutoff(int month);

// A stored date read as statements compare it: a 16-bit integer, halves to
// even. Throws NotANumberError or OutOfRangeError.
std::int16_t MonthDayValue(std::string_view text);

// Whether a line dated `monthDay` counts in the figures up to the end of
// `month` (year to date: no lower bound).
bool IsOnOrBeforeMonthEnd(std::int16_t monthDay, int month);

}  // namespace ledgerdesk
