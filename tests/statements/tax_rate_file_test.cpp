/*
 * Pins down how ReadTaxRate turns data03zei.txt into a fraction: only the first line is read,
 * blanks around it are dropped, and the number is taken as a percent, so "8" gives 0.08 and "150"
 * gives 1.5. The parameterized cases list what is used as given and what is refused. The fixed
 * tests add that a missing file or folder and each unusable text are refused as
 * TaxRateNotSetError, and that the file is read again on every call.
 */
#include "books/tax_rate_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/book_reading.h"
#include "common/errors.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;

class ReadTaxRateTest : public testing::AppTest {};

struct RateCase {
  const char* name;
  std::string fileText;
  // A set rate is the expected fraction, not the percent written in the file.
  std::optional<double> rate;  // nullopt: refused
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class RateFileLines : public testing::AppTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateFileLines, GivesTheRateOfItsFirstLineOrRefuses) {
  data.Write("data03zei.txt", GetParam().fileText);
  if (GetParam().rate) {
    // EXPECT_DOUBLE_EQ allows for the rounding of dividing by 100, as in 10 giving 0.10.
    EXPECT_DOUBLE_EQ(ReadTaxRate(app), *GetParam().rate);
  } else {
    // Only the LedgerError family is checked here; the fixed tests below name the exact type.
    EXPECT_THROW(ReadTaxRate(app), LedgerError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RateFileLines,
    ::testing::Values(RateCase{"Eight", CrLfLines({"8"}), 0.08},
                      RateCase{"Ten", CrLfLines({"10"}), 0.10},
                      RateCase{"OnlyTheFirstLineCounts", CrLfLines({"8", "10"}), 0.08},
                      RateCase{"WithoutLineEnd", "5", 0.05},
                      RateCase{"BlanksAround", CrLfLines({" 8 "}), 0.08},
                      RateCase{"ZeroIsUsedAsGiven", CrLfLines({"0"}), 0.0},
                      RateCase{"AHundredAndMoreIsUsedAsGiven", CrLfLines({"150"}), 1.5},
                      RateCase{"NegativeAboveMinusHundredIsUsedAsGiven", CrLfLines({"-50"}), -0.5},
                      RateCase{"EmptyFile", "", std::nullopt},
                      RateCase{"EmptyFirstLine", CrLfLines({"", "8"}), std::nullopt},
                      RateCase{"PercentSign", CrLfLines({"8%"}), std::nullopt},
                      RateCase{"FullWidthDigit", CrLfLines({"８"}), std::nullopt},
                      RateCase{"MinusHundredLeavesNoDivisor", CrLfLines({"-100"}), std::nullopt},
                      RateCase{"BelowMinusHundred", CrLfLines({"-150"}), std::nullopt}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// No file is a rate never set, refused as the input it lacks, not as a file
// the system could not read.
TEST_F(ReadTaxRateTest, RefusesAMissingFileAsARateNotSet) {
  // The first call runs with the folder present but no rate file in it.
  EXPECT_THROW(ReadTaxRate(app), TaxRateNotSetError);
  // Even with the whole folder gone, the refusal is still a rate not set.
  data.RemoveFolder();
  EXPECT_THROW(ReadTaxRate(app), TaxRateNotSetError);
}

// Every rate the computations cannot take the tax out with is one kind of
// refusal, which the screens tell with where the rate is set.
TEST_F(ReadTaxRateTest, RefusesEveryUnusableRateAsARateNotSet) {
  // A 1 followed by 400 zeros is beyond the range of a double, so an overflowing number is refused
  // like a blank line or a spaced percent sign.
  for (const std::string& text :
       {std::string(), CrLfLines({""}), CrLfLines({"8 %"}), CrLfLines({"1" + std::string(400, '0')}),
        CrLfLines({"-100"}), CrLfLines({"-150"})}) {
    SCOPED_TRACE(text);
    data.Write("data03zei.txt", text);
    EXPECT_THROW(ReadTaxRate(app), TaxRateNotSetError);
  }
}

// The second call sees the rewritten file, so no earlier result is kept between calls.
TEST_F(ReadTaxRateTest, ReadsTheFileAnewEachTime) {
  data.Write("data03zei.txt", CrLfLines({"8"}));
  EXPECT_DOUBLE_EQ(ReadTaxRate(app), 0.08);
  data.Write("data03zei.txt", CrLfLines({"10"}));
  EXPECT_DOUBLE_EQ(ReadTaxRate(app), 0.10);
}

}  // namespace
}  // namespace ledgerdesk
