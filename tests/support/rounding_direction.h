#pragma once

#include <array>
#include <cfenv>

namespace ledgerdesk::testing {

// Every rounding direction the floating-point environment can be set to,
// the default (to nearest) first.
inline constexpr std::array<int, 4> kRoundingDirections = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD,
                                                           FE_TOWARDZERO};

inline const char* RoundingDirectionName(int direction) {
  switch (direction) {
    case FE_UPWARD:
      return "upward";
    case FE_DOWNWARD:
      return "downward";
    case FE_TOWARDZERO:
      return "toward zero";
    default:
      return "to nearest";
  }
}

// Sets the environment's rounding direction for as long as it lives and then
// puts back the one before. Compare what was computed under it only after
// it is gone: the test's own printing and comparing of doubles must run in
// the default direction.
class RoundingDirection {
 public:
  explicit RoundingDirection(int direction) : before_(std::fegetround()) {
    std::fesetround(direction);
  }
  ~RoundingDirection() { std::fesetround(before_); }
  RoundingDirection(const RoundingDirection&) = delete;
  RoundingDirection& operator=(const RoundingDirection&) = delete;

 private:
  int before_;
};

}  // namespace ledgerdesk::testing
