/*
 * Checks ShownYen, which turns a computed yen value into the ledger's text, against
 * ByFifteenDigits, which performs the same steps in the open: print to 15 significant digits,
 * parse back, round halves away from zero and format the whole yen. Fixed cases give worked
 * results. Sweeps then cover net amounts and tax parts at four rates, values just around halves,
 * and every floating-point rounding direction of the environment.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/amount_format.h"
#include "statements/ledger_listing.h"
#include "support/rounding_direction.h"

namespace ledgerdesk {
namespace {

// The amount as the ledger shows a computed one, step by step: the value
// written to 15 significant digits, read back, rounded to whole yen with
// halves away from zero.
std::string ByFifteenDigits(double yen) {
  // 40 characters hold any "%.15g" rendering of a double, exponent and sign included.
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.15g", yen);
  // std::round always rounds halves away from zero whatever the current rounding mode, so this
  // reference stays fixed while the direction test changes the mode.
  return AmountFormat(static_cast<std::int64_t>(std::round(std::strtod(digits, nullptr))));
}

TEST(ShownYen, RoundsToWholeYenAfterFifteenDigits) {
  struct Case {
    double yen;
    const char* shown;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.4, "0"},
      {0.5, "1"},
      {-0.5, "-1"},
      {2.5, "3"},
      {10000 / 1.08, "9,259"},
      {-1000 / 1.08, "-926"},
      {1234.499, "1,234"},
      {1234.4999999999, "1,234"},
      {std::nextafter(1234.5, 0.0), "1,235"},  // a half within fifteen digits
      {std::nextafter(-1234.5, 0.0), "-1,235"},
      {999999999999.4, "999,999,999,999"},
      {1000000000000.5, "1,000,000,000,001"},
      {123456789012345.6, "123,456,789,012,346"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownYen(c.yen), c.shown) << c.yen;
}

TEST(ShownYen, ShowsEveryNetAmountAndTaxPartAsFifteenDigitsRound) {
  for (const double rate : {0.03, 0.05, 0.08, 0.1}) {
    for (int amount = 1; amount <= 100000; ++amount) {
      const double net = amount / (1.0 + rate);
      // For amounts 1 to 100000 at each rate, the net part, the tax part and the negated net must
      // all agree. ASSERT stops at the first mismatch instead of reporting up to a million
      // failures.
      ASSERT_EQ(ShownYen(net), ByFifteenDigits(net)) << amount << " at " << rate;
      ASSERT_EQ(ShownYen(amount - net), ByFifteenDigits(amount - net)) << amount << " at " << rate;
      ASSERT_EQ(ShownYen(-net), ByFifteenDigits(-net)) << amount << " at " << rate;
    }
  }
}

TEST(ShownYen, ValuesCloseToAHalfRoundAsTheirFifteenDigits) {
  for (const double whole : {0.0, 7.0, 1234.0, 98765432.0, 999999999.0, 99999999999.0}) {
    for (const double offset : {1.5e-3, 1e-3, 9e-4, 5e-4, 1e-6, 1e-9, 1e-12, 0.0}) {
      for (const double yen : {whole + 0.5 + offset, whole + 0.5 - offset}) {
        EXPECT_EQ(ShownYen(yen), ByFifteenDigits(yen)) << std::to_string(yen);
        EXPECT_EQ(ShownYen(-yen), ByFifteenDigits(-yen)) << std::to_string(-yen);
      }
    }
  }
}

// The environment's rounding direction changes no amount a ledger shows.
TEST(ShownYen, ShowsTheSameYenInEveryRoundingDirection) {
  std::vector<double> values;
  for (const double whole : {0.0, 7.0, 1234.0, 98765432.0, 2147483646.0, 99999999999.0}) {
    for (const double offset : {1e-3, 1e-9, 1e-12, 0.0}) {
      for (const double yen : {whole + 0.5 + offset, whole + 0.5 - offset,
                               std::nextafter(whole + 0.5, 0.0)}) {
        values.push_back(yen);
        values.push_back(-yen);
      }
    }
  }
  // The tax part of amounts 1 to 2000 at 8%, e.g. 1000 - 1000/1.08 ≈ 74.07.
  for (int amount = 1; amount <= 2000; ++amount) values.push_back(amount - amount / 1.08);
  values.push_back(2.5000000001);
  values.push_back(1000000000000.5);

  // The expected texts are computed before any direction is set, under the default mode.
  std::vector<std::string> expected;
  for (const double yen : values) expected.push_back(ByFifteenDigits(yen));
  for (const int direction : testing::kRoundingDirections) {
    std::vector<std::string> shown;
    {
      // The block confines the RoundingDirection object's lifetime to the ShownYen calls, so the
      // comparisons below run outside it.
      const testing::RoundingDirection set(direction);
      for (const double yen : values) shown.push_back(ShownYen(yen));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_EQ(shown[i], expected[i])
          << std::to_string(values[i]) << " rounding "
          << testing::RoundingDirectionName(direction);
    }
  }
}

}  // namespace
}  // namespace ledgerdesk
