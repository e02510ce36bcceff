/*
 * Checks the same month hand-over rules through the MonthProfitSlots that each balance sheet
 * screen, Form12 and Form30, keeps itself rather than through the book state. A slot counts as
 * computed only after HandOver, the handed-over text is mirrored on the month's label, and a later
 * hand-over replaces the earlier one. Writing a label's caption by hand computes no month, and
 * asking for month 0 or 13 throws ProgrammingError.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

class MonthSlotTest : public testing::AppTest {};

TEST_F(MonthSlotTest, EveryMonthStartsNotComputedWithTheLabelShowingItsOwnName) {
  const Form12& plain = app.screen<Form12>();
  const Form30& taxed = app.screen<Form30>();
  for (int month = 1; month <= kMonthsInYear; ++month) {
    // Reading the unset state both ways, IsComputed on the plain screen and an empty IncomeText on
    // the taxed one, covers both accessors.
    EXPECT_FALSE(plain.MonthProfitSlots().Month(month).IsComputed()) << month;
    EXPECT_FALSE(taxed.MonthProfitSlots().Month(month).IncomeText().has_value()) << month;
  }
  EXPECT_EQ(plain.Label6.Caption(), "Label6");
  EXPECT_EQ(taxed.Label15.Caption(), "Label15");
}

TEST_F(MonthSlotTest, HandOverKeepsTheTextAndMirrorsItOnTheMonthsOwnLabel) {
  Form12& plain = app.screen<Form12>();
  // January and December are the two ends of the label range, Label2 and Label13, and February's
  // label keeps its own name because its slot was never handed anything.
  plain.MonthProfitSlots().Month(1).HandOver("1,234,567");
  plain.MonthProfitSlots().Month(12).HandOver("-80");
  EXPECT_EQ(plain.MonthProfitSlots().Month(1).IncomeText(), "1,234,567");
  EXPECT_EQ(plain.Label2.Caption(), "1,234,567");
  EXPECT_EQ(plain.Label13.Caption(), "-80");
  EXPECT_FALSE(plain.MonthProfitSlots().Month(2).IsComputed());
  EXPECT_EQ(plain.Label3.Caption(), "Label3");

  Form30& taxed = app.screen<Form30>();
  taxed.MonthProfitSlots().Month(1).HandOver("0");
  taxed.MonthProfitSlots().Month(2).HandOver("5");
  EXPECT_EQ(taxed.Label15.Caption(), "0");
  EXPECT_EQ(taxed.Label3.Caption(), "5");
  // A second hand-over for February replaces the earlier "5" with "7".
  taxed.MonthProfitSlots().Month(2).HandOver("7");
  EXPECT_EQ(taxed.MonthProfitSlots().Month(2).IncomeText(), "7");
}

TEST_F(MonthSlotTest, AStateIsNeverReadBackFromTheLabel) {
  Form12& plain = app.screen<Form12>();
  plain.Label6.setCaption("1,000");  // a caption alone computes no month
  EXPECT_FALSE(plain.MonthProfitSlots().Month(5).IsComputed());
}

TEST_F(MonthSlotTest, ThereIsNoThirteenthMonth) {
  Form12& plain = app.screen<Form12>();
  // Month itself rejects an out-of-range month, so no slot object is ever returned for it.
  EXPECT_THROW(plain.MonthProfitSlots().Month(0), ProgrammingError);
  EXPECT_THROW(plain.MonthProfitSlots().Month(13), ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
