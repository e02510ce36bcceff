#pragma once

#include <cmath>
#include <string>

namespace ledgerdesk {

// The ways an amount in double precision is brought to fewer digits, one
// routine per rule, each giving the same result whatever rounding direction
// the floating-point environment is set to.

// The nearest whole number, a half to the even neighbour: 0.5 -> 0,
// 1.5 -> 2, 2.5 -> 2, -2.5 -> -2, -0.4 -> -0. The running yen sums round so
// after every step. Infinities and NaN come back as they are.
inline double RoundHalfToEven(double value) {
  // The C library's roundeven ignores the environment's rounding direction,
  // where std::nearbyint follows it; both take one instruction where the
  // processor has it. Inline: the running sums round at every step.
  return ::roundeven(value);
}

// The nearest whole number, a half away from zero: 0.5 -> 1, 2.5 -> 3,
// -2.5 -> -3. The amount mask "##,###,##0" rounds so.
double RoundHalfAwayFromZero(double value);

// The value written to `digits` significant decimal digits, as "%.*g" in the
// C locale writes it ("1234.5", "1.23456789012346e+15"): the nearest such
// decimal to the exact binary value, a half to the even digit. The ledgers
// cut a computed amount to fifteen digits so before they round it to yen.
std::string SignificantDigitsText(double value, int digits);

}  // namespace ledgerdesk
