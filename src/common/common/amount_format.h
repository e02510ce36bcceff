#pragma once

#include <cstdint>
#include <string>

namespace ledgerdesk {

// Whole yen with the mask "##,###,##0": thousands separators, "0" for zero,
// a leading '-' for a negative amount and never "-0".
std::string AmountFormat(std::int64_t yen);

// A fractional value brought to whole yen as the mask does: the nearest
// integer, halves away from zero (RoundHalfAwayFromZero: 0.5 -> "1",
// -0.5 -> "-1", -0.4 -> "0").
std::string AmountFormatRounded(double yen);

}  // namespace ledgerdesk
