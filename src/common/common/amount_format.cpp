/*
 * Formats whole yen with thousands separators, and rounds a double to whole yen before formatting
 * it.
 */
#include "common/amount_format.h"

#include <cmath>

#include "common/errors.h"
#include "common/rounding.h"

namespace ledgerdesk {

std::string AmountFormat(std::int64_t yen) {
  // Work on the magnitude as unsigned so that the smallest int64 is safe.
  const bool negative = yen < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(yen)
                                     : static_cast<std::uint64_t>(yen);
  std::string reversed;
  int digits = 0;
  do {
    // Digits are built right to left: 1234567 gives "765,432,1", reversed to "1,234,567".
    if (digits > 0 && digits % 3 == 0) reversed.push_back(',');
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  if (negative) reversed.push_back('-');
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string AmountFormatRounded(double yen) {
  // The 9.0e18 bound keeps the rounded value within int64's range, about 9.22e18, before the cast.
  if (!std::isfinite(yen) || std::fabs(yen) > 9.0e18) {
    throw OverflowError("amount out of range");
  }
  return AmountFormat(static_cast<std::int64_t>(RoundHalfAwayFromZero(yen)));
}

}  // namespace ledgerdesk
