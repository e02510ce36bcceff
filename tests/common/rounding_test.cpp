/*
 * Checks that the rounding helpers, the running yen sum, the amount mask and the
 * significant-digits writer give the same results whatever floating-point rounding direction is
 * set. Each test works out all its results inside a scope holding a RoundingDirection for one of
 * kRoundingDirections. It compares them only after that scope ends. Expected values come from
 * fixed tables, except for two built outside any such scope: half to even is compared with
 * std::nearbyint, and the digit text with snprintf "%.15g".
 */
#include "common/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/amount_format.h"
#include "common/errors.h"
#include "common/running_yen_sum.h"
#include "support/rounding_direction.h"

namespace ledgerdesk {
namespace {
namespace rounding_test {

using testing::kRoundingDirections;
using testing::RoundingDirection;
using testing::RoundingDirectionName;

// Halves, negative halves, values a hair beside a half, values around the
// 32-bit bounds and at the last fractional doubles.
struct HalfCase {
  double value;
  double halfToEven;
  double halfAwayFromZero;
};
// Both expected columns keep the sign of zero: -0.5 and -0.4 must round to -0, and Same below
// checks that sign. From 2^52 up, doubles are already whole, so both roundings leave them as they
// are. -9007199254740993.0 has no double of its own and is read as -9007199254740992.
const HalfCase kHalfCases[] = {
    {0.5, 0.0, 1.0},
    {1.5, 2.0, 2.0},
    {2.5, 2.0, 3.0},
    {3.5, 4.0, 4.0},
    {-0.5, -0.0, -1.0},
    {-1.5, -2.0, -2.0},
    {-2.5, -2.0, -3.0},
    {-0.4, -0.0, -0.0},
    {0.49999999999999994, 0.0, 0.0},  // the last double below a half
    {2.5000000001, 3.0, 3.0},
    {2.4999999999, 2.0, 2.0},
    {-2.5000000001, -3.0, -3.0},
    {-2.4999999999, -2.0, -2.0},
    {10800.0 / 1.08, 10000.0, 10000.0},
    {2147483646.5, 2147483646.0, 2147483647.0},
    {2147483647.5, 2147483648.0, 2147483648.0},
    {2147483648.5, 2147483648.0, 2147483649.0},
    {-2147483647.5, -2147483648.0, -2147483648.0},
    {-2147483648.5, -2147483648.0, -2147483649.0},
    {4503599627370495.5, 4503599627370496.0, 4503599627370496.0},  // 2^52 - 1/2
    {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    {-9007199254740993.0, -9007199254740992.0, -9007199254740992.0},
    {1e300, 1e300, 1e300},
};

// Same value and same sign (a rounded -0.4 is -0, as the default rounding
// gives it).
bool Same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Each direction gets its own pass over every case, so a case that is right in one direction and
// wrong in another is still caught.
TEST(Rounding, HalvesGoToTheEvenNeighbourOrAwayFromZeroInEveryDirection) {
  for (const int direction : kRoundingDirections) {
    std::vector<double> even, away;
    {
      // The results are collected here and compared outside this scope, so the checks and their
      // messages do not run under the direction being tested.
      const RoundingDirection set(direction);
      for (const HalfCase& c : kHalfCases) {
        even.push_back(RoundHalfToEven(c.value));
        away.push_back(RoundHalfAwayFromZero(c.value));
      }
    }
    for (std::size_t i = 0; i < std::size(kHalfCases); ++i) {
      const HalfCase& c = kHalfCases[i];
      EXPECT_PRED2(Same, even[i], c.halfToEven)
          << c.value << " rounding " << RoundingDirectionName(direction);
      EXPECT_PRED2(Same, away[i], c.halfAwayFromZero)
          << c.value << " rounding " << RoundingDirectionName(direction);
    }
  }
}

// Halves to even is what the running sums always gave through the default
// rounding: no figure changes.
TEST(Rounding, HalfToEvenIsTheDefaultNearestRounding) {
  // Amounts reach three billion on either side, beyond 32 bits. Each is tried whole, in quarter
  // steps, divided by the tax divisors, and as the two doubles next to whole + 0.5.
  std::mt19937_64 random(44);
  std::uniform_int_distribution<std::int64_t> yen(-3'000'000'000, 3'000'000'000);
  std::uniform_int_distribution<int> quarters(-8, 8);
  for (int i = 0; i < 20000; ++i) {
    const double whole = static_cast<double>(yen(random));
    for (const double value :
         {whole, whole + quarters(random) * 0.25, whole / 1.08, whole / 1.1, whole * 0.08 / 1.08,
          std::nextafter(whole + 0.5, 0.0), std::nextafter(whole + 0.5, whole + 1.0)}) {
      // This std::nearbyint runs with no direction set, that is, round to nearest with ties to
      // even.
      ASSERT_PRED2(Same, RoundHalfToEven(value), std::nearbyint(value)) << value;
    }
  }
  // NaN passes through, and an infinity keeps its sign.
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""))));
  EXPECT_EQ(RoundHalfToEven(-HUGE_VAL), -HUGE_VAL);
}

// The running yen sum rounds its total after every step, halves to even, and
// refuses a total beyond 32 bits, in every direction.
TEST(Rounding, TheRunningSumGivesTheSameTotalInEveryDirection) {
  struct Case {
    std::int32_t start;
    double added;
    std::optional<std::int32_t> total;  // none: an OverflowError
  };
  // 2147483646 + 0.5 rounds to the even 2147483646 and fits, while + 1.5 gives 2147483647.5, which
  // rounds to the even 2147483648. At the low end, -2147483648.5 rounds to the even -2147483648,
  // but -2147483648.6 goes below.
  const Case cases[] = {
      {0, 0.5, 0},
      {0, 1.5, 2},
      {0, 2.5, 2},
      {0, -0.5, 0},
      {0, -2.5, -2},
      {0, 2.5000000001, 3},
      {0, -2.5000000001, -3},
      {7, 10800.0 / 1.08, 10007},
      {2147483645, 1.5, 2147483646},
      {2147483646, 0.5, 2147483646},
      {2147483646, 1.4, 2147483647},
      {2147483646, 1.5, std::nullopt},  // 2147483648 is one beyond
      {-2147483647, -1.5, -2147483648},
      {-2147483648, -0.5, -2147483648},
      {-2147483648, -0.6, std::nullopt},
  };
  for (const int direction : kRoundingDirections) {
    std::vector<std::optional<std::int32_t>> totals;
    {
      const RoundingDirection set(direction);
      for (const Case& c : cases) {
        RunningYenSum sum(c.start);
        try {
          sum.AddValue(c.added);
          totals.push_back(sum.Value());
        } catch (const OverflowError&) {
          totals.push_back(std::nullopt);
        }
      }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(totals[i], cases[i].total) << cases[i].start << " + " << cases[i].added
                                           << " rounding " << RoundingDirectionName(direction);
    }
  }
}

// The amount mask rounds halves away from zero and never writes "-0", in
// every direction.
TEST(Rounding, TheAmountMaskGivesTheSameTextInEveryDirection) {
  struct Case {
    double yen;
    const char* shown;
  };
  // Unlike the running sum, the mask takes halves away from zero: 2.5 shows as 3, -0.5 as -1, and
  // -0.4 as 0 without a sign. 10000 / 1.08 is 9259.26 and shows as 9,259. Totals beyond 32 bits
  // are still written in full.
  const Case cases[] = {{0.5, "1"},
                        {-0.5, "-1"},
                        {2.5, "3"},
                        {-2.5, "-3"},
                        {-0.4, "0"},
                        {2.4999999999, "2"},
                        {2.5000000001, "3"},
                        {10000 / 1.08, "9,259"},
                        {2147483647.5, "2,147,483,648"},
                        {-2147483648.5, "-2,147,483,649"}};
  for (const int direction : kRoundingDirections) {
    std::vector<std::string> shown;
    {
      const RoundingDirection set(direction);
      for (const Case& c : cases) shown.push_back(AmountFormatRounded(c.yen));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(shown[i], cases[i].shown)
          << cases[i].yen << " rounding " << RoundingDirectionName(direction);
    }
  }
}

// Fifteen significant digits as "%.15g" writes them in the default
// direction, whatever the direction is.
TEST(Rounding, SignificantDigitsAreWrittenAsInTheDefaultDirection) {
  // These values sit where the fifteenth digit is close to a rounding point: 0.1 + 0.2, the
  // neighbours of 1234.5, thirds, and magnitudes from 1e-7 up past 1e18.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1 + 0.2,
                                2.5000000001,
                                -2.5000000001,
                                std::nextafter(1234.5, 0.0),
                                std::nextafter(-1234.5, 0.0),
                                1.0 / 3.0,
                                -2.0 / 3.0,
                                10000 / 1.08,
                                2147483647.5,
                                123456789012345.6,
                                1234567890123456789.0,
                                1e-7};
  std::mt19937_64 random(8);
  std::uniform_real_distribution<double> yen(-1e12, 1e12);
  // Dividing by 1.08 gives the random amounts fractions that fill all fifteen digits.
  for (int i = 0; i < 2000; ++i) values.push_back(yen(random) / 1.08);

  std::vector<std::string> expected;
  for (const double value : values) {
    char digits[40];
    // The expected text is written once here, before any direction is set.
    std::snprintf(digits, sizeof digits, "%.15g", value);
    expected.emplace_back(digits);
  }
  for (const int direction : kRoundingDirections) {
    std::vector<std::string> written;
    {
      const RoundingDirection set(direction);
      for (const double value : values) written.push_back(SignificantDigitsText(value, 15));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      // ASSERT stops at the first mismatch instead of reporting up to thousands of them.
      ASSERT_EQ(written[i], expected[i]) << "rounding " << RoundingDirectionName(direction);
    }
  }
}

}  // namespace rounding_test
}  // namespace
}  // namespace ledgerdesk
