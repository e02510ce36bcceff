#pragma once

#include <string>
#include <string_view>

namespace ledgerdesk {

// The blue-form special deduction's two choices, as the list offers them.
inline constexpr std::string_view kDeduction650k = "650,000";
inline constexpr std::string_view kDeduction100k = "100,000";

// The refusal of a deduction chosen before the year's figures were shown.
inline constexpr std::string_view kComputeFirstMessage =
    "まず、「金額」ボタンを押して金額を表示させてください。";

// Lines 22 and 23 of the year's profit and loss: the deduction taken and the
// income after it.
struct DeductionLines {
  std::string deduction;
  std::string income;
  friend bool operator==(const DeductionLines&, const DeductionLines&) = default;
};

// The deduction chosen by `item` for the income before deduction (line 21's
// text): the chosen amount, but never more than the income and never below 0.
// Where the income itself is the deduction, line 22 takes line 21's text as
// it stands. Throws NotANumberError or OutOfRangeError when line 21 (or, from
// an income of 100,000 on, the item) does not read as a 32-bit number.
DeductionLines SpecialDeduction(std::string_view incomeText, std::string_view item);

}  // namespace ledgerdesk
