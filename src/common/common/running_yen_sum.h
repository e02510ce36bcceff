#pragma once

#include <cstdint>

namespace ledgerdesk {

// A sum of amounts in whole yen, kept as a signed 32-bit integer. After every
// addition the running total is brought back to a whole number, halves to the
// even neighbour (RoundHalfToEven); leaving the 32-bit range is an
// OverflowError, never a wrap.
// A failed addition leaves the total as it was.
class RunningYenSum {
 public:
  RunningYenSum() = default;
  explicit RunningYenSum(std::int32_t start) : total_(start) {}

  // Adds a whole number (an already converted cell).
  void AddWhole(std::int64_t yen);

  // The gross step: adds a value in double precision and rounds the total.
  void AddValue(double yen);

  std::int32_t Value() const { return total_; }

 private:
  std::int32_t total_ = 0;
};

}  // namespace ledgerdesk
