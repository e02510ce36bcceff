#pragma once

// Values that tests, benchmarks and fuzz targets build their inputs from and
// the program itself never needs.

#include <cstddef>
#include <string_view>

#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "statements/pl_column.h"
#include "statements/pl_line_table.h"

namespace ledgerdesk::testing {

// The codes of the profit-and-loss table itself, "700" .. "930": a
// statement's lines as a freshly set-up account table holds them.
inline PLCodes StandardPLCodes() {
  PLCodes codes;
  for (const PLLine& line : kPLLines) codes[static_cast<std::size_t>(line.row - 1)] = line.code;
  return codes;
}

// Adds an amount text ("10,800") to the sum as a journal amount is added:
// NotANumberError when it is not a number.
inline void AddAmountText(RunningYenSum& sum, std::string_view amountText) {
  sum.AddValue(ToDouble(amountText));
}

}  // namespace ledgerdesk::testing
