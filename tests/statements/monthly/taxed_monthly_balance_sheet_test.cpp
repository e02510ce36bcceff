#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "statements/monthly/monthly_balance_sheet_fixture.h"
#include "support/rate_not_set_text.h"

namespace ledgerdesk {
namespace {
namespace taxed_monthly_balance_sheet_test {

using testing::JournalLine;

// The taxed sheet's own rows: split assets net of tax, the input-tax row
// (left 19, 仮払消費税) and the output-tax row (right 4, 仮受消費税), from a
// journal without opening balances.
class TaxedMonthlyBalanceSheet : public testing::MonthlyBalanceSheetTest {
 protected:
  void SetUp() override {
    SaveAccountFiles(Book::Taxed);
    PrepareMonthly(Book::Taxed);
    for (int month = 1; month <= 12; ++month) HandOver(Book::Taxed, month, "0");
  }
};

struct TaxedCase {
  const char* name;
  const char* rate;
  std::vector<JournalLine> lines;
  int month;
  bool left;
  int row;
  const char* shown;
};

void PrintTo(const TaxedCase& c, std::ostream* out) { *out << c.name; }

class TaxedRows : public TaxedMonthlyBalanceSheet,
                  public ::testing::WithParamInterface<TaxedCase> {};

TEST_P(TaxedRows, ShowTheFigureOfTheWorkedExample) {
  const TaxedCase& c = GetParam();
  WriteRate(c.rate);
  PostAll(Book::Taxed, c.lines);
  PressMonth(Book::Taxed, c.month);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(c.left ? LeftCell(Book::Taxed, c.row) : RightCell(Book::Taxed, c.row), c.shown);
  // The totals are the sums of the rows shown above them.
  for (const bool left : {true, false}) {
    long long sum = 0;
    for (int row = 1; row <= 24; ++row) {
      std::string cell = left ? LeftCell(Book::Taxed, row) : RightCell(Book::Taxed, row);
      std::erase(cell, ',');
      sum += std::stoll(cell);
    }
    std::string total = left ? LeftCell(Book::Taxed, 25) : RightCell(Book::Taxed, 25);
    std::erase(total, ',');
    EXPECT_EQ(std::stoll(total), sum);
  }
}

// Classes: T "課税", N "非課税", F "免税", X "不課税", "" none.
const TaxedCase kTaxedCases[] = {
    // Split assets: a taxable side net of tax, every other side in full.
    {"BuildingTaxableAt8", "8", {{"110", "200", "110", "10,800", "課税", "不課税"}}, 1, true, 11,
     "10,000"},
    {"BuildingTaxableAt10", "10", {{"110", "200", "110", "11,000", "課税", "不課税"}}, 1, true,
     11, "10,000"},
    {"BuildingExempt", "8", {{"110", "200", "110", "10,800", "非課税", "不課税"}}, 1, true, 11,
     "10,800"},
    {"BuildingTaxFree", "8", {{"110", "200", "110", "10,800", "免税", "不課税"}}, 1, true, 11,
     "10,800"},
    {"BuildingNoClass", "8", {{"110", "200", "110", "10,800", "", "不課税"}}, 1, true, 11,
     "10,800"},
    {"RateZeroSplitsNothing", "0", {{"110", "200", "110", "10,800", "課税", "不課税"}}, 1, true,
     11, "10,800"},
    {"FittingsRoundedLineByLine", "8",
     {{"110", "210", "110", "100", "課税", "不課税"},
      {"111", "210", "110", "100", "課税", "不課税"},
      {"112", "210", "110", "100", "課税", "不課税"}},
     1, true, 12, "279"},
    {"BothSidesOnTheBuilding", "8", {{"110", "200", "200", "10,800", "課税", "非課税"}}, 1, true,
     11, "-800"},
    {"OwnAssetTaxableAt10", "10", {{"110", "320", "110", "2,200", "課税", "不課税"}}, 1, true, 23,
     "2,000"},
    {"LandIsNotSplit", "8", {{"110", "250", "110", "10,800", "課税", "不課税"}}, 1, true, 16,
     "10,800"},
    // The bounds of the split rows: 200-240 (rows 11-15), 270 (18),
    // 290-320 (20-23); the rows beside them in full.
    {"LoansAreNotSplit", "8", {{"110", "190", "110", "10,800", "課税", "不課税"}},
     1, true, 10, "10,800"},
    {"ToolsAreTheLastSplitOfTheFirstRun", "8",
     {{"110", "240", "110", "10,800", "課税", "不課税"}}, 1, true, 15, "10,000"},
    {"LeaseholdIsNotSplit", "8", {{"110", "260", "110", "10,800", "課税", "不課税"}}, 1, true, 17,
     "10,800"},
    {"PublicFacilityChargesAreSplit", "8", {{"110", "270", "110", "10,800", "課税", "不課税"}}, 1,
     true, 18, "10,000"},
    {"OwnAssetsAreSplitFrom290", "8", {{"110", "290", "110", "10,800", "課税", "不課税"}}, 1, true,
     20, "10,000"},
    {"OwnerDrawingsAreNotSplit", "8", {{"110", "330", "110", "10,800", "課税", "不課税"}}, 1, true,
     24, "10,800"},
    {"AfterTheCutOff", "8", {{"201", "200", "110", "10,800", "課税", "不課税"}}, 1, true, 11,
     "0"},
    // Input tax: the tax part of taxable sides below 640 or above 730.
    {"InputTaxOnAnExpenseAt8", "8", {{"110", "760", "100", "1,080", "課税", "不課税"}}, 1, true,
     19, "80"},
    {"InputTaxOnAnExpenseAt10", "10", {{"110", "760", "100", "1,100", "課税", "不課税"}}, 1,
     true, 19, "100"},
    {"InputTaxOnAnAsset", "10", {{"110", "240", "100", "55,000", "課税", "不課税"}}, 1, true, 19,
     "5,000"},
    {"InputTaxRoundedLineByLine", "8",
     {{"110", "760", "100", "100", "課税", "不課税"},
      {"111", "760", "100", "100", "課税", "不課税"},
      {"112", "760", "100", "100", "課税", "不課税"}},
     1, true, 19, "21"},
    {"NoInputTaxOnIncomeCodes", "8",
     {{"110", "640", "100", "1,080", "課税", "不課税"},
      {"110", "700", "100", "1,080", "課税", "不課税"},
      {"110", "730", "100", "1,080", "課税", "不課税"}},
     1, true, 19, "0"},
    {"InputTaxCreditLowersIt", "8", {{"110", "100", "760", "1,080", "不課税", "課税"}}, 1, true,
     19, "-80"},
    {"BothSidesTaxableCancel", "8", {{"110", "760", "100", "1,080", "課税", "課税"}}, 1, true, 19,
     "0"},
    // Output tax: the tax part of taxable income 700-720.
    {"OutputTaxOnKeyMoneyAt8", "8", {{"110", "100", "710", "1,080", "不課税", "課税"}}, 1, false,
     4, "80"},
    {"OutputTaxOnRentAt10", "10", {{"110", "100", "700", "110,000", "不課税", "課税"}}, 1, false,
     4, "10,000"},
    {"OutputTaxDebitLowersIt", "8", {{"110", "710", "100", "1,080", "課税", "不課税"}}, 1, false,
     4, "-80"},
    {"NoOutputTaxBeyond720", "8",
     {{"110", "100", "730", "1,080", "不課税", "課税"},
      {"110", "100", "740", "1,080", "不課税", "課税"},
      {"110", "100", "800", "1,080", "不課税", "課税"}},
     1, false, 4, "0"},
    {"NoOutputTaxOnOtherClasses", "8", {{"110", "100", "710", "1,080", "不課税", "非課税"}}, 1,
     false, 4, "0"},
    // Lines posted straight to the tax accounts count in December only,
    // whatever their date.
    {"PostedTo280BeforeDecember", "8", {{"110", "280", "100", "5,000", "不課税", "不課税"}}, 11,
     true, 19, "0"},
    {"PostedTo280InDecember", "8", {{"110", "280", "100", "5,000", "不課税", "不課税"}}, 12, true,
     19, "5,000"},
    {"PostedTo280WhateverItsDate", "8", {{"40000", "280", "100", "5,000", "不課税", "不課税"}}, 12,
     true, 19, "5,000"},
    {"TaxableOn280InDecember", "8", {{"110", "280", "100", "1,080", "課税", "不課税"}}, 12, true,
     19, "1,160"},
    {"PostedTo430BeforeDecember", "8", {{"110", "100", "430", "7,000", "不課税", "不課税"}}, 6,
     false, 4, "0"},
    {"PostedTo430InDecember", "10", {{"110", "100", "430", "7,000", "不課税", "不課税"}}, 12,
     false, 4, "7,000"},
};

INSTANTIATE_TEST_SUITE_P(Worked, TaxedRows, ::testing::ValuesIn(kTaxedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The rate file is read anew at every press, before anything else: one it
// cannot use is refused and changes nothing.
TEST_F(TaxedMonthlyBalanceSheet, ARateItCannotUseChangesNothing) {
  WriteRate("10");
  Post(Book::Taxed, 1, {"110", "200", "110", "11,000", "課税", "不課税"});
  PressMonth(Book::Taxed, 1);
  ASSERT_EQ(LeftCell(Book::Taxed, 11), "10,000");
  const auto sheet = AllCells(MonthlySheet(Book::Taxed));
  for (const char* rate : {"", "abc", "-100", "８"}) {
    SCOPED_TRACE(rate);
    WriteRate(rate);
    const std::size_t before = desktop.Messages().size();
    PressMonth(Book::Taxed, 1);
    ASSERT_EQ(desktop.Messages().size(), before + 1);
    EXPECT_EQ(desktop.Messages().back().text, testing::kRateNotSetText);
    EXPECT_EQ(AllCells(MonthlySheet(Book::Taxed)), sheet);
  }
  std::filesystem::remove(data.Path("data03zei.txt"));
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(AllCells(MonthlySheet(Book::Taxed)), sheet);
  // Read anew: a new rate counts at the next press.
  WriteRate("8");
  Post(Book::Taxed, 1, {"110", "200", "110", "10,800", "課税", "不課税"});
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(LeftCell(Book::Taxed, 11), "10,000");
}

// A taxable side whose code is not a number cannot be placed in either tax
// row: refused, nothing changes.
TEST_F(TaxedMonthlyBalanceSheet, ATaxableSideWithoutANumericCodeChangesNothing) {
  WriteRate("8");
  PressMonth(Book::Taxed, 1);
  const auto sheet = AllCells(MonthlySheet(Book::Taxed));
  Post(Book::Taxed, 1, {"110", "abc", "100", "1,080", "課税", "不課税"});
  PressMonth(Book::Taxed, 1);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(AllCells(MonthlySheet(Book::Taxed)), sheet);
}

// The name and hidden class cells keep what the file gave them.
TEST_F(TaxedMonthlyBalanceSheet, OnlyTheAmountColumnsChange) {
  WriteRate("8");
  Grid& sheet = MonthlySheet(Book::Taxed);
  sheet.setTextMatrix(11, 2, "課税");
  sheet.setTextMatrix(4, 6, "課税");
  const auto before = AllCells(sheet);
  Post(Book::Taxed, 1, {"110", "200", "110", "10,800", "課税", "不課税"});
  PressMonth(Book::Taxed, 3);
  const auto after = AllCells(sheet);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const int col = static_cast<int>(i) % sheet.Cols();
    const int row = static_cast<int>(i) / sheet.Cols();
    if (row == 0 || (col != 3 && col != 7)) {
      EXPECT_EQ(after[i], before[i]) << row << "," << col;
    }
  }
}

}  // namespace taxed_monthly_balance_sheet_test
}  // namespace
}  // namespace ledgerdesk
