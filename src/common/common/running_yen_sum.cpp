/*
 * Keeps a whole-yen total in an int32. Each addition is worked out in wider arithmetic and stored
 * only after it is known to fit, so an OverflowError leaves the total unchanged.
 */
#include "common/running_yen_sum.h"

#include <cmath>
#include <limits>

#include "common/errors.h"
#include "common/rounding.h"

namespace ledgerdesk {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

void RunningYenSum::AddWhole(std::int64_t yen) {
  // Bounding yen to 32 bits first keeps the int64 sum from overflowing.
  if (yen < kMin || yen > kMax) throw OverflowError("yen total out of range");
  const std::int64_t sum = std::int64_t{total_} + yen;
  if (sum < kMin || sum > kMax) throw OverflowError("yen total out of range");
  total_ = static_cast<std::int32_t>(sum);
}

void RunningYenSum::AddValue(double yen) {
  const double sum = static_cast<double>(total_) + yen;
  if (!std::isfinite(sum)) throw OverflowError("yen total is not a finite number");
  // For example, a total of 10 plus 2.5 gives 12.5, which rounds to 12, while 13.5 rounds to 14.
  const double rounded = RoundHalfToEven(sum);
  if (rounded < static_cast<double>(kMin) || rounded > static_cast<double>(kMax)) {
    throw OverflowError("yen total out of range");
  }
  total_ = static_cast<std::int32_t>(rounded);
}

}  // namespace ledgerdesk
