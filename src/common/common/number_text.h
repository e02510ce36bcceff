#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ledgerdesk {

// Text typed by the user or stored in a cell, read as a number.
//
// Accepted: optional half-width blanks around, an optional sign, decimal
// digits with single ',' between digits ("1,500", "1,5,0,0"), an optional
// decimal point with a fraction ("2.5", ".5", "5."). Anything else is not a
// number: the empty text, full-width digits, exponents, currency signs.
//
// Whole-number conversions round halves to even on the exact decimal digits,
// never through a binary double: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.

// Throws NotANumberError or OutOfRangeError.
std::int16_t ToInt16(std::string_view text);
std::int32_t ToInt32(std::string_view text);

// The value as the nearest double (for the tax arithmetic, which works in
// double precision). Throws NotANumberError.
double ToDouble(std::string_view text);

// Whether the text reads as a number under the rules above.
bool IsNumber(std::string_view text);

// Non-throwing forms, for code that only asks.
std::optional<std::int32_t> TryToInt32(std::string_view text);
std::optional<double> TryToDouble(std::string_view text);

}  // namespace ledgerdesk
