/*
 * Picks the blue-form special deduction for the income before deduction and returns it with the
 * income left after it.
 */
#include "statements/special_deduction.h"

#include <cstdint>

#include "common/amount_format.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

constexpr std::int32_t kSmallDeduction = 100'000;
constexpr std::int32_t kFullDeduction = 650'000;

}  // namespace

DeductionLines SpecialDeduction(std::string_view incomeText, std::string_view item) {
  const std::int32_t income = ToInt32(incomeText);
  std::string deduction;
  if (income < 0) {
    deduction = "0";
  } else if (income < kSmallDeduction) {
    deduction = std::string(incomeText);
  } else if (ToInt32(item) == kSmallDeduction) {
    deduction = std::string(kDeduction100k);
  } else if (income >= kFullDeduction) {
    deduction = std::string(kDeduction650k);
  } else {
    deduction = std::string(incomeText);
  }
  // Both lines are 32-bit and 0 <= deduction <= income when income >= 0, so
  // the difference never leaves 32 bits.
  const std::int64_t after =
      static_cast<std::int64_t>(income) - static_cast<std::int64_t>(ToInt32(deduction));
  return {std::move(deduction), AmountFormat(after)};
}

}  // namespace ledgerdesk
