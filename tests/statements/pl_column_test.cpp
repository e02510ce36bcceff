/*
 * Tests the computation of a profit-and-loss column. ComputePLColumn reads a JournalView over a
 * small in-memory journal and takes each line's account code from a code table. It counts only
 * postings up to a cut-off, and for the taxed book takes taxable sides of split codes net of the
 * rate. It returns 21 signed 32-bit lines whose totals 4, 18, 19 and 21 follow from the others, as
 * FillPLTotals fills them in a given column. Failing input refuses the whole result: overflowing
 * totals, an unreadable counted amount, a total line asked to be summed, or a quarter outside 1 to
 * 4.
 */
#include "books/book_parts.h"
#include "statements/pl_column.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/errors.h"
#include "controls/grid.h"
#include "statements/journal_view.h"
#include "statements/statement_inputs.h"
#include "statements/statement_inputs_of.h"
#include "statements/trend_quarter.h"
#include "support/journal_builder.h"
#include "support/plain_values.h"

namespace ledgerdesk {
namespace {
namespace pl_column_test {

using testing::JournalLine;
using testing::TinyJournal;

// The expected column: the lines named, every other line of 1 .. 21 zero.
PLColumn Column(const std::map<int, std::int32_t>& lines) {
  PLColumn column{};
  for (const auto& [row, value] : lines) column[static_cast<std::size_t>(row - 1)] = value;
  return column;
}

struct ColumnCase {
  const char* name;
  Book book;
  std::vector<JournalLine> journal;
  // A cut-off such as 131 keeps lines dated 131 and 0 and drops one dated 201; kWholeYear sets no
  // such limit.
  Cutoff upTo;
  // Default-built for the plain book; the taxed cases give the rate as a fraction, 0.08 for 8%.
  PLTaxRate taxRate;
  std::map<int, std::int32_t> lines;
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class PLColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(PLColumns, ComputeLinesOneToTwentyOne) {
  const ColumnCase& c = GetParam();
  const TinyJournal journal(c.book, c.journal);
  const JournalView view(journal, PartsOf(c.book).journal);
  EXPECT_EQ(ComputePLColumn(view, testing::StandardPLCodes(), c.upTo, c.taxRate), Column(c.lines));
}

constexpr PLTaxRate kPlain{};
constexpr PLTaxRate k8{0.08};

INSTANTIATE_TEST_SUITE_P(
    Books, PLColumns,
    ::testing::Values(
        ColumnCase{"EmptyJournal", Book::Plain, {}, kWholeYear, kPlain, {}},
        ColumnCase{"RentIncome",
                   Book::Plain,
                   {{"110", "100", "700", "100,000"}},
                   kWholeYear,
                   kPlain,
                   {{1, 100000}, {4, 100000}, {19, 100000}, {21, 100000}}},
        ColumnCase{"TaxesAndDuesExpense",
                   Book::Plain,
                   {{"110", "740", "100", "12,000"}},
                   kWholeYear,
                   kPlain,
                   {{5, 12000}, {18, 12000}, {19, -12000}, {21, -12000}}},
        // The bounds of the kinds: 720 the last income line and 860 the
        // last expense line, each inside its total; the totals and
        // differences (730, 870, 880, 900) take no postings of their own.
        ColumnCase{"UserNamedIncomeIsTheLastIncome",
                   Book::Plain,
                   {{"110", "100", "720", "2,000"}},
                   kWholeYear,
                   kPlain,
                   {{3, 2000}, {4, 2000}, {19, 2000}, {21, 2000}}},
        ColumnCase{"OtherExpensesIsTheLastExpense",
                   Book::Plain,
                   {{"110", "860", "100", "1,500"}},
                   kWholeYear,
                   kPlain,
                   {{17, 1500}, {18, 1500}, {19, -1500}, {21, -1500}}},
        ColumnCase{"TotalsTakeNoPostings",
                   Book::Plain,
                   {{"110", "730", "100", "1,000"},
                    {"111", "100", "870", "2,000"},
                    {"112", "880", "100", "3,000"},
                    {"113", "100", "900", "4,000"}},
                   kWholeYear,
                   kPlain,
                   {}},
        ColumnCase{"FamilyEmployeeSalary",
                   Book::Plain,
                   {{"110", "100", "700", "1,000,000"}, {"120", "890", "100", "300,000"}},
                   kWholeYear,
                   kPlain,
                   {{1, 1000000}, {4, 1000000}, {19, 1000000}, {20, 300000}, {21, 700000}}},
        ColumnCase{"OneLineCountsForBothItsCodes",
                   Book::Plain,
                   {{"110", "740", "700", "5,000"}, {"111", "700", "700", "7,000"}},
                   kWholeYear,
                   kPlain,
                   {{1, 5000}, {4, 5000}, {5, 5000}, {18, 5000}}},
        ColumnCase{"IncomeWithMoreDebitsIsNegative",
                   Book::Plain,
                   {{"110", "100", "710", "1,000"}, {"111", "710", "100", "4,000"}},
                   kWholeYear,
                   kPlain,
                   {{2, -3000}, {4, -3000}, {19, -3000}, {21, -3000}}},
        ColumnCase{"YearToDateUpToJanuary",
                   Book::Plain,
                   {{"131", "100", "700", "1,000"},
                    {"201", "100", "700", "2,000"},
                    {"0", "760", "100", "300"}},
                   131,
                   kPlain,
                   {{1, 1000}, {4, 1000}, {7, 300}, {18, 300}, {19, 700}, {21, 700}}},
        ColumnCase{"TaxedSplitLineNetOfTax",
                   Book::Taxed,
                   {{"131", "100", "700", "1,080", "不課税", "課税"}},
                   kWholeYear,
                   k8,
                   {{1, 1000}, {4, 1000}, {19, 1000}, {21, 1000}}},
        ColumnCase{"TaxedSplitExpense",
                   Book::Taxed,
                   {{"131", "760", "100", "10,800", "課税", "不課税"}},
                   131,
                   k8,
                   {{7, 10000}, {18, 10000}, {19, -10000}, {21, -10000}}},
        ColumnCase{"TaxedGrossLineCountsTaxableSidesInFull",
                   Book::Taxed,
                   {{"131", "800", "100", "10,800", "課税", ""}},
                   kWholeYear,
                   k8,
                   {{11, 10800}, {18, 10800}, {19, -10800}, {21, -10800}}},
        ColumnCase{
            "TaxedHalvesRoundApart",
            Book::Taxed,
            {{"101", "100", "700", "1", "", "課税"}, {"102", "100", "700", "1", "", "非課税"}},
            kWholeYear,
            PLTaxRate{1.0},
            {{1, 1}, {4, 1}, {19, 1}, {21, 1}}},
        ColumnCase{"TaxedSameCodeBothSidesNetsToZero",
                   Book::Taxed,
                   {{"101", "700", "700", "5,000", "課税", "課税"}},
                   kWholeYear,
                   k8,
                   {}},
        ColumnCase{
            "TaxedBookAtRateZeroIsThePlainResult",
            Book::Taxed,
            {{"101", "100", "700", "1,080", "", "課税"}, {"102", "760", "100", "540", "課税", ""}},
            kWholeYear,
            PLTaxRate{0.0},
            {{1, 1080}, {4, 1080}, {7, 540}, {18, 540}, {19, 540}, {21, 540}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PLColumn, TakesTheCodesOfTheStatementGrid) {
  const TinyJournal journal(Book::Plain, {{"110", "100", "700", "1,000"},
                                          {"111", "100", "", "2,000"},
                                          {"112", "100", "720", "4,000"}});
  const JournalView view(journal, PlainJournal());

  // A bare 25-row grid whose column 0 holds each line's code, as StatementLineCodes reads it.
  Grid statement("MSFlexGrid1", 25, 3);
  for (const PLLine& line : kPLLines) statement.setTextMatrix(line.row, 0, std::string(line.code));
  statement.setTextMatrix(1, 0, "");     // a line the account file lacked: sums to 0
  statement.setTextMatrix(3, 0, "700");  // the file's code, not the table's, is looked for

  const PLColumn column =
      ComputePLColumn(view, StatementLineCodes(statement.Cells()), kWholeYear, kPlain);
  EXPECT_EQ(column[0], 0);
  EXPECT_EQ(column[2], 1000);
  EXPECT_EQ(column[3], 1000);
}

TEST(PLColumn, TotalsThatLeave32BitsAreRefused) {
  const TinyJournal journal(Book::Plain, {{"110", "100", "700", "2,000,000,000"},
                                          {"111", "100", "710", "2,000,000,000"}});
  EXPECT_THROW(ComputePLColumn(JournalView(journal, PlainJournal()), testing::StandardPLCodes(),
                               kWholeYear, kPlain),
               OverflowError);
}

TEST(PLColumn, AnUnreadableCountedAmountRefusesTheWholeColumn) {
  // The blank amount on the taxable 860 debit falls inside the 1231 cut-off and on a counted line.
  // So the readable 1,000 on 700 does not save the column.
  const TinyJournal journal(Book::Taxed, {{"110", "100", "700", "1,000", "", "課税"},
                                          {"111", "860", "100", "", "課税", ""}});
  EXPECT_THROW(ComputePLColumn(JournalView(journal, TaxedJournal()), testing::StandardPLCodes(),
                               1231, k8),
               NotANumberError);
}

TEST(PLColumn, FillsTotalsFromTheLinesOfAColumn) {
  PLColumn month = Column({{1, 300}, {2, 200}, {3, -100}, {5, 50}, {17, 25}, {20, 100}});
  FillPLTotals(month);
  EXPECT_EQ(month[3], 400);   // line 4: lines 1 .. 3
  EXPECT_EQ(month[17], 75);   // line 18: lines 5 .. 17
  EXPECT_EQ(month[18], 325);  // line 19: 4 - 18
  EXPECT_EQ(month[20], 225);  // line 21: 19 - 20
}

TEST(PLColumn, ALineWithoutPassesIsNotSummed) {
  const TinyJournal journal(Book::Plain, {});
  EXPECT_THROW(
      SumPLLine(JournalView(journal, PlainJournal()), PLLineAt(4), "730", kWholeYear, kPlain),
      ProgrammingError);
}

// The quarter comes from the screen's own four buttons, never from input.
TEST(TrendQuarter, AQuarterOutsideTheYearIsAProgrammingError) {
  const TinyJournal journal(Book::Plain, {});
  // Binds the book, a shared journal view and the plain rate together as ComputeTrendQuarter's
  // input.
  const StatementInputs inputs{
      Book::Plain, std::make_shared<const JournalView>(journal, PlainJournal()), kPlain};
  // 0 and 5 are the values just outside quarters 1 to 4.
  for (int quarter : {0, 5}) {
    EXPECT_THROW(ComputeTrendQuarter(inputs, quarter), ProgrammingError) << quarter;
  }
}

}  // namespace pl_column_test
}  // namespace
}  // namespace ledgerdesk
