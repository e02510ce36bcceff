/*
 * Checks the money helpers: thousands grouping in amount text, the rounded running yen total and
 * its 32-bit limit, splitting a tax-inclusive amount into a net and a tax part, month-end cutoffs,
 * and the mapping between account codes and table rows. Each test feeds fixed inputs and compares
 * exact results.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/account_code.h"
#include "common/amount_format.h"
#include "common/errors.h"
#include "common/month_day.h"
#include "common/running_yen_sum.h"
#include "common/tax.h"
#include "support/plain_values.h"
#include "support/value_printers.h"

namespace ledgerdesk {
namespace {

TEST(AmountFormat, GroupsThousandsAndNeverWritesMinusZero) {
  EXPECT_EQ(AmountFormat(0), "0");
  EXPECT_EQ(AmountFormat(5), "5");
  EXPECT_EQ(AmountFormat(999), "999");
  EXPECT_EQ(AmountFormat(1000), "1,000");
  EXPECT_EQ(AmountFormat(1500), "1,500");
  EXPECT_EQ(AmountFormat(-1500000), "-1,500,000");
  EXPECT_EQ(AmountFormat(2147483647), "2,147,483,647");
  // The most negative 64-bit value has no positive counterpart, so this is the case where negating
  // to group the digits would overflow.
  EXPECT_EQ(AmountFormat(std::numeric_limits<std::int64_t>::min()),
            "-9,223,372,036,854,775,808");
  // -0.4 rounds to zero and is written "0", not "-0"; here halves go away from zero, unlike the
  // running sum below.
  EXPECT_EQ(AmountFormatRounded(-0.4), "0");
  EXPECT_EQ(AmountFormatRounded(0.5), "1");
  EXPECT_EQ(AmountFormatRounded(-0.5), "-1");
  EXPECT_EQ(AmountFormatRounded(79.9999), "80");
}

TEST(RunningYenSum, RoundsHalvesToEvenAfterEveryAddition) {
  RunningYenSum sum;
  // The new total is rounded half to even after each addition: 0.5 gives 0, then 0 + 1.5 gives 2,
  // then 2 + 10,800 gives 10802.
  testing::AddAmountText(sum, "0.5");
  EXPECT_EQ(sum.Value(), 0);
  testing::AddAmountText(sum, "1.5");
  EXPECT_EQ(sum.Value(), 2);
  testing::AddAmountText(sum, "10,800");
  EXPECT_EQ(sum.Value(), 10802);
  sum.AddWhole(-10802);
  EXPECT_EQ(sum.Value(), 0);
}

TEST(RunningYenSum, OverflowIsAnErrorAndKeepsTheTotal) {
  // This starts 647 below the 32-bit maximum. Adding 1,000 would pass 2147483647, so it throws and
  // the total stays; adding exactly 647 lands on the maximum.
  RunningYenSum sum(2147483000);
  EXPECT_THROW(testing::AddAmountText(sum, "1,000"), OverflowError);
  EXPECT_EQ(sum.Value(), 2147483000);
  EXPECT_THROW(sum.AddWhole(1000), OverflowError);
  EXPECT_EQ(sum.Value(), 2147483000);
  sum.AddWhole(647);
  EXPECT_EQ(sum.Value(), 2147483647);
  RunningYenSum low(-2147483647);
  // -2147483647 - 1 reaches the 32-bit minimum, so one more step down throws.
  low.AddWhole(-1);
  EXPECT_THROW(low.AddWhole(-1), OverflowError);
  EXPECT_THROW(testing::AddAmountText(low, "abc"), NotANumberError);
}

TEST(Tax, NetOfTaxAndTaxPartAtCommonRates) {
  struct Case {
    const char* rateLine;
    const char* amount;
    int net;
    int part;
  };
  // At 8%, 1,080 splits into 1,000 net and an 80 tax part; a rate of 0 leaves the whole amount as
  // net.
  for (const Case& c : {Case{"8", "1,080", 1000, 80}, Case{"8", "10,800", 10000, 800},
                        Case{"10", "1,100", 1000, 100}, Case{"0", "5,000", 5000, 0}}) {
    const double rate = TaxRateFromPercentText(c.rateLine);
    RunningYenSum net, part;
    AddNetOfTax(net, c.amount, rate);
    AddTaxPart(part, c.amount, rate);
    EXPECT_EQ(net.Value(), c.net) << c.rateLine << " " << c.amount;
    EXPECT_EQ(part.Value(), c.part) << c.rateLine << " " << c.amount;
  }
}

TEST(Tax, RoundsTheTotalAfterEverySide) {
  const double rate = TaxRateFromPercentText("8");
  RunningYenSum net, part;
  // Each share is added to the already rounded total. The net of 100 is 92.59, which rounds to 93;
  // then 93 + 92.59 = 185.59 rounds to 186. The part of 7.41 rounds to 7, then 14.41 rounds to 14,
  // so the two still add up to 200.
  for (int i = 0; i < 2; ++i) {
    AddNetOfTax(net, "100", rate);
    AddTaxPart(part, "100", rate);
  }
  EXPECT_EQ(net.Value(), 186);
  EXPECT_EQ(part.Value(), 14);

  // Divisor 2: ties go to the even neighbour, on the running total.
  const double hundred = TaxRateFromPercentText("100");
  auto netOf = [&](std::initializer_list<const char*> amounts) {
    RunningYenSum total;
    for (const char* a : amounts) AddNetOfTax(total, a, hundred);
    return total.Value();
  };
  EXPECT_EQ(netOf({"1"}), 0);
  EXPECT_EQ(netOf({"3"}), 2);
  EXPECT_EQ(netOf({"5"}), 2);
  // 0.5 rounds to 0, and 0 + 0.5 rounds to 0 again, where adding the amounts first would give 1.
  EXPECT_EQ(netOf({"1", "1"}), 0);
  EXPECT_EQ(netOf({"1", "3"}), 2);
  // 1.5 rounds to 2, then 2 + 0.5 = 2.5 rounds to the even 2, so both orders agree here.
  EXPECT_EQ(netOf({"3", "1"}), 2);
}

TEST(Tax, RefusesWhatCannotBeComputed) {
  EXPECT_THROW(TaxRateFromPercentText(""), NotANumberError);
  EXPECT_THROW(TaxRateFromPercentText("8%"), NotANumberError);
  RunningYenSum total;
  // A rate of -100 makes the divisor zero; the failed addition leaves the total at 0.
  EXPECT_THROW(AddNetOfTax(total, "100", TaxRateFromPercentText("-100")), OverflowError);
  EXPECT_EQ(total.Value(), 0);
  EXPECT_TRUE(IsTaxable("課税"));
  // Only the exact text counts as taxable, so a trailing blank already makes it false.
  EXPECT_FALSE(IsTaxable("課税 "));
  EXPECT_FALSE(IsTaxable(""));
  EXPECT_FALSE(IsTaxable("非課税"));
}

TEST(MonthDay, CutOffsAndComparison) {
  // The cutoff is the month times 100 plus its last day, with 29 for February.
  EXPECT_EQ(MonthEndCutoff(1), 131);
  EXPECT_EQ(MonthEndCutoff(2), 229);
  EXPECT_EQ(MonthEndCutoff(12), 1231);
  EXPECT_THROW(MonthEndCutoff(0), ProgrammingError);
  EXPECT_THROW(MonthEndCutoff(13), ProgrammingError);
}

TEST(AccountCode, RowsOfEachTable) {
  using T = AccountTable;
  // Each table steps by 10 from its first code. The left sheet runs 100 to 340 in rows 1 to 25,
  // the right sheet 400 to 640, and profit and loss 700 to 930 in rows 1 to 24. For example, 720
  // is row (720 - 700) / 10 + 1 = 3.
  EXPECT_EQ(RowOfAccountCode("100"), (AccountRow{T::BalanceSheetLeft, 1}));
  EXPECT_EQ(RowOfAccountCode("330"), (AccountRow{T::BalanceSheetLeft, 24}));
  EXPECT_EQ(RowOfAccountCode("340"), (AccountRow{T::BalanceSheetLeft, 25}));
  EXPECT_EQ(RowOfAccountCode("400"), (AccountRow{T::BalanceSheetRight, 1}));
  EXPECT_EQ(RowOfAccountCode("640"), (AccountRow{T::BalanceSheetRight, 25}));
  EXPECT_EQ(RowOfAccountCode("700"), (AccountRow{T::ProfitAndLoss, 1}));
  EXPECT_EQ(RowOfAccountCode("930"), (AccountRow{T::ProfitAndLoss, 24}));
  // Codes between the tables, off the step of 10, with a leading zero or a blank, or past the last
  // row, have no row.
  for (const char* none : {"350", "390", "650", "690", "940", "090", "105", " 100", "100 ", "1000", ""}) {
    EXPECT_EQ(RowOfAccountCode(none), std::nullopt) << none;
  }
  EXPECT_EQ(AccountCodeOfRow(T::BalanceSheetRight, 23), "620");
  EXPECT_EQ(AccountCodeOfRow(T::ProfitAndLoss, 3), "720");
  // Row 25 lies past the last profit and loss row, so asking for it is a programming error.
  EXPECT_THROW(AccountCodeOfRow(T::ProfitAndLoss, 25), ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
