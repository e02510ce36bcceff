#include "common/rounding.h"

#include <charconv>
#include <cmath>

#include "common/errors.h"

namespace ledgerdesk {

double RoundHalfAwayFromZero(double value) {
  // std::round rounds halves away from zero in every rounding direction.
  return std::round(value);
}

std::string SignificantDigitsText(double value, int digits) {
  // std::to_chars works on the exact binary value with integers alone, so,
  // unlike printf, it does not follow the environment's rounding direction.
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  if (written.ec != std::errc()) throw ProgrammingError("no room for the digits of a number");
  return std::string(text, written.ptr);
}

}  // namespace ledgerdesk
