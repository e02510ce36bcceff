// Single cells of the month-by-month tables after the quarters are pressed:
// which month a date falls in, how a line nets its two sides, and the taxed
// book's net of tax.

#include <gtest/gtest.h>

#include "statements/trend/trend_fixture.h"

namespace ledgerdesk {
namespace {
namespace trend_quarter_cases_test {

using testing::JournalLine;

struct Cell {
  // Table row 1..24. Its line's code is 690 + 10 × row, so 700 is row 1, 760 is row 7, 830 is row
  // 14 and 890 is row 20.
  int row;
  int month;
  // Compared as exact text, so separators and minus signs must match, as with 2000 beside 1,000 in
  // the same row.
  std::string text;
};

struct QuarterCase {
  const char* name;
  Book book;
  // Each line gives the date, the debit code, the credit code, the amount, then each side's tax
  // class. A credit raises an income line and a debit lowers it, and expenses go the other way.
  // For example, 10,000 credited to 710 less 1,000 debited gives 9,000.
  std::vector<JournalLine> journal;
  int quarters;  // pressed in order from January
  std::vector<Cell> expected;
};

// Names the case in gtest's output instead of printing the struct's bytes.
void PrintTo(const QuarterCase& c, std::ostream* out) { *out << c.name; }

// Built on TrendTest rather than TrendBookTest, since each case carries its own book and the
// taxed-only cases run on one book.
class TrendQuarterCases : public testing::TrendTest,
                          public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(TrendQuarterCases, ShowEachMonthsOwnFigure) {
  const QuarterCase& c = GetParam();
  // Every case runs at 8 %, so a taxable 1,080 becomes 1,000 and 10,800 becomes 10,000 wherever
  // tax is taken off.
  WriteRate("8");
  Post(c.book, c.journal);
  Open(c.book);
  PressQuarters(c.book, c.quarters);
  // No case may raise a message, not even the one with dates 1232 and 40000, which fall in no
  // month.
  EXPECT_TRUE(desktop.Messages().empty());
  for (const Cell& cell : c.expected) {
    EXPECT_EQ(Month(c.book, cell.row, cell.month), cell.text)
        << "row " << cell.row << " month " << cell.month;
  }
}

// Each 1 yen is 1 / 1.08 ≈ 0.93 net of tax. Brought to whole yen on its own row, it becomes 1, so
// ten rows show 10, where dividing the summed 10 would give about 9.26.
std::vector<JournalLine> TenTaxableYen() {
  return std::vector<JournalLine>(10, JournalLine{"110", "760", "100", "1", "課税", ""});
}

// Dates are month and day as one number. 131 falls in January, 201 to 229 in February, 230 and 331
// in March, and 931 in October. 0 and -5 count in January, and 1232 and 40000 in no month. In
// July, taxable 100 is 92.59, brought to 93 per row, so two rows give 186. With the whole 10,800
// on 740, expenses are 10,986 and the difference is 10,000 − 10,986 = −986.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrendQuarterCases,
    ::testing::Values(
        QuarterCase{"DatesBeforeTheYearCountInJanuaryOnly",
                    Book::Plain,
                    {{"0", "100", "700", "1,000"}, {"-5", "100", "700", "500"}},
                    1,
                    {{1, 1, "1,500"}, {1, 2, "0"}, {1, 3, "0"}, {4, 1, "1,500"}}},
        QuarterCase{"ACutoffDayBelongsToItsMonthAndTheThirtiethOfFebruaryToMarch",
                    Book::Plain,
                    {{"131", "100", "700", "1,000"},
                     {"201", "100", "700", "2,000"},
                     {"229", "100", "700", "8,000"},
                     {"230", "100", "700", "4,000"},
                     {"331", "100", "700", "16,000"}},
                    1,
                    {{1, 1, "1,000"}, {1, 2, "10,000"}, {1, 3, "20,000"}}},
        QuarterCase{"SecondHalfMonthEnds",
                    Book::Plain,
                    {{"930", "760", "100", "1,000"},
                     {"931", "760", "100", "2,000"},
                     {"1130", "760", "100", "4,000"},
                     {"1131", "760", "100", "8,000"},
                     {"1232", "760", "100", "16,000"},
                     {"40000", "760", "100", "32,000"}},
                    4,
                    {{7, 9, "1,000"},
                     {7, 10, "2000"},
                     {7, 11, "4,000"},
                     {7, 12, "8,000"},
                     {18, 12, "8,000"},
                     {21, 12, "-8,000"}}},
        QuarterCase{"ALineWithTheSameCodeOnBothSidesAddsNothing",
                    Book::Plain,
                    {{"110", "700", "700", "5,000"}, {"110", "760", "760", "5,000"}},
                    1,
                    {{1, 1, "0"}, {7, 1, "0"}}},
        // The plain table's later quarters show their first month of a
        // journal line in bare digits; the totals keep their separators.
        QuarterCase{"PlainLaterQuarterFirstMonthInBareDigits",
                    Book::Plain,
                    {{"415", "100", "700", "1,500,000"},
                     {"420", "760", "100", "2,000"},
                     {"425", "100", "760", "3,000"},
                     {"510", "100", "700", "1,500,000"}},
                    2,
                    {{1, 4, "1500000"},
                     {7, 4, "-1000"},
                     {4, 4, "1,500,000"},
                     {18, 4, "-1,000"},
                     {19, 4, "1,501,000"},
                     {21, 4, "1,501,000"},
                     {1, 5, "1,500,000"},
                     {7, 5, "0"}}},
        QuarterCase{"TaxedLaterQuarterFirstMonthWithSeparators",
                    Book::Taxed,
                    {{"415", "100", "700", "1,500,000"}, {"425", "100", "760", "3,000"}},
                    2,
                    {{1, 4, "1,500,000"}, {7, 4, "-3,000"}, {21, 4, "1,503,000"}}},
        QuarterCase{"DebitToIncomeAndCreditToExpenseLowerTheirLines",
                    Book::Plain,
                    {{"301", "100", "710", "10,000"},
                     {"305", "710", "100", "1,000"},
                     {"306", "790", "100", "5,000"},
                     {"307", "100", "790", "500"}},
                    1,
                    {{2, 3, "9,000"}, {10, 3, "4,500"}, {19, 3, "4,500"}}},
        // At 8 %: 1,080 taxable is 1,000 net of tax, 500 not taxable counts
        // in full.
        QuarterCase{"TaxedSplitLineTakesTaxableSidesNetOfTax",
                    Book::Taxed,
                    {{"110", "830", "100", "1,080", "課税", ""},
                     {"110", "830", "100", "500", "非課税", ""}},
                    1,
                    {{14, 1, "1,500"}, {18, 1, "1,500"}, {19, 1, "-1,500"}, {21, 1, "-1,500"}}},
        QuarterCase{"TaxedCreditsToASplitExpenseLowerIt",
                    Book::Taxed,
                    {{"110", "100", "830", "1,080", "", "課税"},
                     {"110", "100", "830", "500", "", "非課税"}},
                    1,
                    {{14, 1, "-1,500"}}},
        QuarterCase{"TaxedEachSideCountsByItsOwnClass",
                    Book::Taxed,
                    {{"110", "830", "830", "1,080", "課税", "不課税"}},
                    1,
                    {{14, 1, "-80"}}},
        QuarterCase{"TaxedGrossLinesCountTaxableSidesInFull",
                    Book::Taxed,
                    {{"110", "800", "100", "10,800", "課税", ""},
                     {"110", "890", "100", "10,800", "課税", ""}},
                    1,
                    {{11, 1, "10,800"}, {20, 1, "10,800"}, {21, 1, "-21,600"}}},
        QuarterCase{"TaxedOnlyTheExactClassIsTaxable",
                    Book::Taxed,
                    {{"110", "760", "100", "1,080", "課税 ", ""},
                     {"210", "760", "100", "1,080", "", ""}},
                    1,
                    {{7, 1, "1,080"}, {7, 2, "1,080"}}},
        // Each taxable row is brought to whole yen as it is added.
        QuarterCase{"TaxedRoundsAfterEveryRow", Book::Taxed, TenTaxableYen(), 1, {{7, 1, "10"}}},
        QuarterCase{"TaxedJuly",
                    Book::Taxed,
                    {{"710", "760", "100", "100", "課税", ""},
                     {"711", "760", "100", "100", "課税", ""},
                     {"715", "100", "700", "10,800", "", "課税"},
                     {"720", "740", "100", "10,800", "課税", ""},
                     {"801", "760", "100", "1,080", "課税", ""}},
                    3,
                    {{7, 7, "186"},
                     {1, 7, "10,000"},
                     {5, 7, "10,800"},
                     {7, 8, "1,000"},
                     {18, 7, "10,986"},
                     {19, 7, "-986"}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace trend_quarter_cases_test
}  // namespace
}  // namespace ledgerdesk
