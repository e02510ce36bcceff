#include "statements/special_deduction.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

TEST(SpecialDeduction, IsTheChosenAmountButNeverMoreThanTheIncomeNorBelowZero) {
  struct Case {
    const char* income;
    std::string_view item;
    DeductionLines lines;
  };
  for (const Case& c : {
           // The deduction is the item's amount capped at the income and never below 0, and the
           // second text is the income minus it. For example, 649,999 with the 100,000 item gives
           // 100,000 and 549,999. The 32-bit extremes show that the subtraction stays in range.
           Case{"-5,000", kDeduction650k, {"0", "-5,000"}},
           Case{"-5,000", kDeduction100k, {"0", "-5,000"}},
           Case{"0", kDeduction650k, {"0", "0"}},
           Case{"0", kDeduction100k, {"0", "0"}},
           Case{"99,999", kDeduction650k, {"99,999", "0"}},
           Case{"99,999", kDeduction100k, {"99,999", "0"}},
           Case{"100,000", kDeduction100k, {"100,000", "0"}},
           Case{"100,000", kDeduction650k, {"100,000", "0"}},
           Case{"649,999", kDeduction650k, {"649,999", "0"}},
           Case{"649,999", kDeduction100k, {"100,000", "549,999"}},
           Case{"650,000", kDeduction650k, {"650,000", "0"}},
           Case{"650,000", kDeduction100k, {"100,000", "550,000"}},
           Case{"1,234,567", kDeduction650k, {"650,000", "584,567"}},
           Case{"1,234,567", kDeduction100k, {"100,000", "1,134,567"}},
           Case{"2,147,483,647", kDeduction650k, {"650,000", "2,146,833,647"}},
           Case{"-2,147,483,648", kDeduction100k, {"0", "-2,147,483,648"}},
       }) {
    EXPECT_EQ(SpecialDeduction(c.income, c.item), c.lines) << c.income << " " << c.item;
  }
}

// Below 100,000 the income is its own deduction, in the very text line 21
// holds; the item is not even read.
TEST(SpecialDeduction, ASmallIncomeIsCopiedAsWrittenWithoutReadingTheItem) {
  // An empty item and "?" pass only because an income below 100,000 never reads the item.
  EXPECT_EQ(SpecialDeduction("12,345", ""), (DeductionLines{"12,345", "0"}));
  EXPECT_EQ(SpecialDeduction("-1", "?"), (DeductionLines{"0", "-1"}));
}

TEST(SpecialDeduction, LineTwentyOneWithoutAFigureIsRefused) {
  // An empty text, letters, full-width digits and a figure beyond 32 bits are each refused with a
  // LedgerError.
  for (const char* income : {"", "abc", "１００", "99,999,999,999"}) {
    EXPECT_THROW(SpecialDeduction(income, kDeduction650k), LedgerError) << income;
  }
}

}  // namespace
}  // namespace ledgerdesk
