/*
 * Checks the text-to-number readers: whole numbers in 32 and 16 bits, rounded half to even from
 * the written digits, doubles, and the functions that only test the text. A table of cases drives
 * ToInt32. An empty expected value there means some LedgerError must be thrown.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

struct WholeCase {
  const char* text;
  std::optional<long> value;  // nullopt: not a number or out of range
  friend void PrintTo(const WholeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ToInt32Cases : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ToInt32Cases, ConvertsOrRefuses) {
  const auto& c = GetParam();
  if (c.value) {
    EXPECT_EQ(ToInt32(c.text), *c.value) << '"' << c.text << '"';
  } else {
    // Refusals are checked against the LedgerError base, so a case need not say whether the text
    // was not a number or was out of range.
    EXPECT_THROW(ToInt32(c.text), LedgerError) << '"' << c.text << '"';
  }
}

// Only ASCII digits, a sign right before them and surrounding spaces are accepted; a tab,
// full-width digits, an exponent, hex or a currency sign make no number. Commas may stand only
// between two digits. The range is checked after rounding: 2147483646.5 fits as 2147483646, but
// 2147483647.5 rounds to 2147483648 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ToInt32Cases,
    ::testing::Values(
        // plain digits, signs, blanks around
        WholeCase{"0", 0}, WholeCase{"1500", 1500}, WholeCase{"-1500", -1500},
        WholeCase{"+7", 7}, WholeCase{"  42 ", 42}, WholeCase{"0110", 110},
        WholeCase{"-0", 0},
        // separators between digits only
        WholeCase{"1,500", 1500}, WholeCase{"1,000,000", 1000000}, WholeCase{"1,5,0,0", 1500},
        WholeCase{"-2,147,483,648", -2147483648L}, WholeCase{",100", std::nullopt},
        WholeCase{"100,", std::nullopt}, WholeCase{"1,,000", std::nullopt},
        WholeCase{"1,000.5,0", std::nullopt},
        // halves to even on the exact digits
        WholeCase{"2.5", 2}, WholeCase{"3.5", 4}, WholeCase{"-2.5", -2}, WholeCase{"-3.5", -4},
        WholeCase{"0.5", 0}, WholeCase{"1.5", 2}, WholeCase{"2.5000000001", 3},
        WholeCase{"2.4999999999999999999", 2}, WholeCase{"12.5", 12}, WholeCase{"13.5", 14},
        WholeCase{".5", 0}, WholeCase{"5.", 5}, WholeCase{"1,234.56", 1235},
        // range of 32 bits, after rounding
        WholeCase{"2147483647", 2147483647L}, WholeCase{"2147483648", std::nullopt},
        WholeCase{"2147483647.5", std::nullopt}, WholeCase{"2147483646.5", 2147483646L},
        WholeCase{"-2147483649", std::nullopt},
        WholeCase{"99999999999999999999999999", std::nullopt},
        // not numbers
        WholeCase{"", std::nullopt}, WholeCase{"   ", std::nullopt}, WholeCase{"-", std::nullopt},
        WholeCase{".", std::nullopt}, WholeCase{"abc", std::nullopt},
        WholeCase{"１２３", std::nullopt}, WholeCase{"1e3", std::nullopt},
        WholeCase{"¥100", std::nullopt}, WholeCase{"8%", std::nullopt},
        WholeCase{"1 000", std::nullopt}, WholeCase{"- 5", std::nullopt},
        WholeCase{"\t5", std::nullopt}, WholeCase{"0x10", std::nullopt}));

TEST(ToInt16, KeepsTheSixteenBitRange) {
  EXPECT_EQ(ToInt16("32767"), 32767);
  EXPECT_EQ(ToInt16("-32768"), -32768);
  // 32766.5 rounds to the even 32766 and fits, while 32767.5 rounds to 32768 and is out of range.
  EXPECT_EQ(ToInt16("32766.5"), 32766);
  EXPECT_THROW(ToInt16("32767.5"), OutOfRangeError);
  EXPECT_THROW(ToInt16("32768"), OutOfRangeError);
  EXPECT_THROW(ToInt16("-32769"), OutOfRangeError);
  EXPECT_THROW(ToInt16("abc"), NotANumberError);
}

TEST(ToDouble, ReadsSeparatorsAndFractions) {
  EXPECT_DOUBLE_EQ(ToDouble("10,800"), 10800.0);
  EXPECT_DOUBLE_EQ(ToDouble("-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(ToDouble(" 8 "), 8.0);
  EXPECT_THROW(ToDouble(""), NotANumberError);
  EXPECT_THROW(ToDouble("8%"), NotANumberError);
  // A second decimal point makes the text no number, while a comma before the point is allowed.
  EXPECT_FALSE(IsNumber("1.2.3"));
  EXPECT_TRUE(IsNumber("1,2.3"));
  // TryToInt32 gives no value instead of throwing.
  EXPECT_EQ(TryToInt32("x"), std::nullopt);
  EXPECT_EQ(TryToInt32("3,000"), 3000);
}

}  // namespace
}  // namespace ledgerdesk
