#include <filesystem>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monthly_pl_fixture.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/statement_parts.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"
#include "support/state_book.h"

namespace ledgerdesk {
namespace {
namespace monthly_pl_test {

using testing::Amounts;
using testing::Lines;
using testing::JournalLine;
using testing::StateBook;

// The rate the taxed book's tests keep; the plain book reads none.
RateReader MonthlyRate(Book book) {
  // The taxed book's rate file holds "8". The plain book gets NoRate, so any attempt to read a
  // rate on the plain path fails the press.
  return PartsOf(book).keepsTax ? testing::RateFile("8") : testing::NoRate();
}

// A month of a book's state, pressed as the month button presses it: the
// amount column of lines 1-24.
Amounts MonthAmounts(const BookState& state, int month,
                     const PLCodes& codes = testing::StandardPLCodes()) {
  return testing::ColumnOf(MonthlyPLMonthCells(state, codes, month, MonthlyRate(state.book)).cells,
                           StatementPartsOf(state.book).monthlyPL.amount, kPLLineCount);
}

// The monthly profit and loss's figures, both books.
class MonthlyPLFigures : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }
  Amounts Compute(int month, const std::vector<JournalLine>& lines) const {
    // Each call builds a fresh book, so the cases share no journal lines.
    const StateBook state(book(), lines);
    return MonthAmounts(state.state, month);
  }
};

TEST_P(MonthlyPLFigures, AnEmptyJournalShowsZeroOnLinesOneToTwentyOneAndHandsOverZero) {
  StateBook state(book());
  const MonthlyPLCells january =
      MonthlyPLMonthCells(state.state, testing::StandardPLCodes(), 1, MonthlyRate(book()));
  EXPECT_EQ(testing::ColumnOf(january.cells, StatementPartsOf(book()).monthlyPL.amount,
                              kPLLineCount),
            Lines({}));
  ASSERT_TRUE(PressMonthlyPL(state.state, state.statements, 1, MonthlyRate(book())).IsDone());
  // Even with no journal lines, the handed-over income is the text "0", not an absent value.
  EXPECT_EQ(state.state.monthIncomes.Get().Of(1), "0");
}

// A landlord's year: rent, key money, other income, taxes, a repair, wages
// of the family employee, other expenses and a refund of rent, in several
// months. In the taxed book the repair and the other expenses are taxable
// (net of 8 percent); everything else is not.
std::vector<JournalLine> LandlordYear() {
  // Each line is a date, a debit code, a credit code and an amount, then two tax fields. Dates are
  // month and day written as one number, so "131" is January 31.
  return {
      {"115", "100", "700", "100,000", "非課税", "非課税"},
      {"131", "740", "100", "10,000", "非課税", "非課税"},  // on January's cut-off
      {"201", "100", "710", "50,000", "非課税", "非課税"},
      {"229", "760", "100", "11,000", "課税", "非課税"},  // on February's cut-off
      {"301", "100", "720", "7,000", "非課税", "非課税"},  // the day after it
      {"615", "100", "700", "100,000", "非課税", "非課税"},
      {"630", "890", "100", "30,000", "非課税", "非課税"},
      {"701", "100", "700", "100,000", "非課税", "非課税"},
      {"1231", "860", "100", "5,400", "課税", "非課税"},
      {"1231", "700", "100", "20,000", "非課税", "非課税"},
  };
}

struct MonthFigures {
  int month;
  Amounts plain;
  Amounts taxed;
};

TEST_P(MonthlyPLFigures, EachMonthIsTheYearToDateAtItsCutoff) {
  const std::vector<MonthFigures> months = {
      {1,
       Lines({{1, "100,000"}, {4, "100,000"}, {5, "10,000"}, {18, "10,000"}, {19, "90,000"},
              {21, "90,000"}}),
       Lines({{1, "100,000"}, {4, "100,000"}, {5, "10,000"}, {18, "10,000"}, {19, "90,000"},
              {21, "90,000"}})},
      // 229 counts in February, 301 does not.
      {2,
       Lines({{1, "100,000"}, {2, "50,000"}, {4, "150,000"}, {5, "10,000"}, {7, "11,000"},
              {18, "21,000"}, {19, "129,000"}, {21, "129,000"}}),
       Lines({{1, "100,000"}, {2, "50,000"}, {4, "150,000"}, {5, "10,000"}, {7, "10,185"},
              {18, "20,185"}, {19, "129,815"}, {21, "129,815"}})},
      {6,
       Lines({{1, "200,000"}, {2, "50,000"}, {3, "7,000"}, {4, "257,000"}, {5, "10,000"},
              {7, "11,000"}, {18, "21,000"}, {19, "236,000"}, {20, "30,000"}, {21, "206,000"}}),
       Lines({{1, "200,000"}, {2, "50,000"}, {3, "7,000"}, {4, "257,000"}, {5, "10,000"},
              {7, "10,185"}, {18, "20,185"}, {19, "236,815"}, {20, "30,000"}, {21, "206,815"}})},
      {12,
       Lines({{1, "280,000"}, {2, "50,000"}, {3, "7,000"}, {4, "337,000"}, {5, "10,000"},
              {7, "11,000"}, {17, "5,400"}, {18, "26,400"}, {19, "310,600"}, {20, "30,000"},
              {21, "280,600"}}),
       Lines({{1, "280,000"}, {2, "50,000"}, {3, "7,000"}, {4, "337,000"}, {5, "10,000"},
              {7, "10,185"}, {17, "5,000"}, {18, "25,185"}, {19, "311,815"}, {20, "30,000"},
              {21, "281,815"}})},
  };
  // One book serves every month, so each press also shows that earlier presses leave later ones
  // unaffected.
  StateBook state(book(), LandlordYear());
  for (const MonthFigures& m : months) {
    const MonthlyPLCells pressed = MonthlyPLMonthCells(state.state, testing::StandardPLCodes(),
                                                       m.month, MonthlyRate(book()));
    const Amounts& expected = book() == Book::Plain ? m.plain : m.taxed;
    EXPECT_EQ(testing::ColumnOf(pressed.cells, StatementPartsOf(book()).monthlyPL.amount,
                                kPLLineCount),
              expected)
        << "month " << m.month;
    ASSERT_TRUE(
        PressMonthlyPL(state.state, state.statements, m.month, MonthlyRate(book())).IsDone());
    EXPECT_EQ(state.state.monthIncomes.Get().Of(m.month), expected[20]) << "month " << m.month;
  }
  // Each pressed month keeps its own figure; the others were never computed.
  const MonthIncomes& incomes = state.state.monthIncomes.Get();
  // January's figure survives the later presses of February, June and December.
  EXPECT_EQ(incomes.Of(1), "90,000");
  EXPECT_FALSE(incomes.Of(3).has_value());
  EXPECT_FALSE(incomes.Of(11).has_value());
}

TEST_P(MonthlyPLFigures, DecemberIsTheAnnualProfitAndLoss) {
  const StateBook state(book(), LandlordYear());
  const Amounts december = MonthAmounts(state.state, 12);
  const Amounts annual = testing::ColumnOf(
      AnnualPLCells(state.state, testing::StandardPLCodes(), MonthlyRate(book())),
      StatementPartsOf(book()).annualPL.amount, kPLLineCount);
  // December's cut-off takes in the whole year, so its column must equal the annual statement's
  // column.
  EXPECT_EQ(december, annual);
}

TEST_P(MonthlyPLFigures, DatesCompareAsNumbersWithoutALowerBound) {
  // 0 and below count in every month; 1232 and a typo such as 40000 in none.
  const StateBook state(book(), {{"0", "100", "700", "1"},
                                 {"-5", "100", "700", "10"},
                                 {"1231", "100", "700", "100"},
                                 {"1232", "100", "700", "1,000"},
                                 {"40000", "100", "700", "10,000"}});
  // January gets "0" (1) and "-5" (10), which is 11. December adds 1231's 100, which is 111. 1232
  // and 40000 never count.
  EXPECT_EQ(MonthAmounts(state.state, 1)[0], "11");
  EXPECT_EQ(MonthAmounts(state.state, 12)[0], "111");
}

TEST_P(MonthlyPLFigures, SidesAndCodesFollowTheWorkedExamples) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
    Amounts expected;
  };
  const std::vector<Case> cases = {
      {"expense against income",
       {{"110", "740", "700", "1,000"}},
       Lines({{1, "1,000"}, {4, "1,000"}, {5, "1,000"}, {18, "1,000"}})},
      {"the same code on both sides", {{"110", "700", "700", "1,000"}}, Lines({})},
      {"a debit lowers an income line",
       {{"110", "700", "100", "1,000"}},
       Lines({{1, "-1,000"}, {4, "-1,000"}, {19, "-1,000"}, {21, "-1,000"}})},
      {"a credit lowers an expense line",
       {{"110", "100", "780", "500"}},
       Lines({{9, "-500"}, {18, "-500"}, {19, "500"}, {21, "500"}})},
      {"totals, balance-sheet and untouched codes change nothing",
       {{"110", "730", "100", "1"}, {"110", "100", "900", "2"}, {"110", "930", "400", "3"}},
       Lines({})},
      {"codes match as exact text",
       {{"110", "100", "0700", "1"}, {"110", "100", "700 ", "2"}, {"110", "100", " 700", "3"}},
       Lines({})},
      {"a loss", {{"110", "890", "100", "12,000"}},
       Lines({{19, "0"}, {20, "12,000"}, {21, "-12,000"}})},
  };
  // Every case is computed for January, and every journal date is 110, which falls before
  // January's cut-off.
  for (const Case& c : cases) EXPECT_EQ(Compute(1, c.lines), c.expected) << c.name;
}

// The screen's own duty: a month writes lines 1-21 of the amount column and
// nothing else.
class MonthlyPL : public testing::MonthlyPLTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  void SetUp() override { Open(book()); }
  // Goes through the opened app, so the figures land in the statement grid on screen.
  Amounts Compute(int month, const std::vector<JournalLine>& lines) {
    return MonthlyPLTest::Compute(book(), month, lines);
  }
};

TEST_P(MonthlyPL, LinesTwentyTwoToTwentyFourKeepWhatTheyHeld) {
  Statement(book()).setTextMatrix(22, AmountCol(book()), "650,000");
  Statement(book()).setTextMatrix(24, AmountCol(book()), "x");
  Compute(4, {{"110", "100", "700", "1,000"}});
  EXPECT_EQ(Statement(book()).TextMatrix(22, AmountCol(book())), "650,000");
  EXPECT_EQ(Statement(book()).TextMatrix(23, AmountCol(book())), "");
  EXPECT_EQ(Statement(book()).TextMatrix(24, AmountCol(book())), "x");
}

TEST_P(MonthlyPLFigures, AStatementLineWithoutItsCodeMatchesNoJournalRow) {
  // Line 1's code cell is empty; a journal row with an empty credit code and
  // a date that could not be read is simply not its row.
  const StateBook state(book(), {{"3/1", "100", "", "1,000"}, {"301", "740", "100", "200"}});
  PLCodes codes = testing::StandardPLCodes();
  codes[0] = "";
  EXPECT_EQ(MonthAmounts(state.state, 3, codes),
            Lines({{5, "200"}, {18, "200"}, {19, "-200"}, {21, "-200"}}));
}

TEST_P(MonthlyPLFigures, UnreadableCellsOfRowsThatDoNotCountHarmNothing) {
  // These rows are skipped before their unreadable cells are read, so none of them fails the
  // press.
  EXPECT_EQ(Compute(5, {{"115", "100", "700", "1,000"},
                        {"abc", "100", "400", "abc"},   // codes of no computed line
                        {"601", "100", "700", "abc"},   // after May's cut-off
                        {"", "", "", "7"}}),            // a stray amount alone
            Lines({{1, "1,000"}, {4, "1,000"}, {19, "1,000"}, {21, "1,000"}}));
}

// A press that cannot complete: one message, and neither screen changes.
struct Failure {
  const char* name;
  std::vector<JournalLine> lines;  // added to a good January line
  // The value is written as the rate file's only line. "8" is the good rate, so any failure then
  // comes from the journal lines.
  std::optional<std::string> rate;  // the rate file's line; std::nullopt removes the file
};

// gtest prints a Failure parameter by its name.
void PrintTo(const Failure& f, std::ostream* out) { *out << f.name; }

class MonthlyPLFailure : public testing::MonthlyPLTest,
                         public ::testing::WithParamInterface<std::tuple<Book, Failure>> {};

TEST_P(MonthlyPLFailure, ShowsOneMessageAndChangesNothing) {
  const auto& [book, failure] = GetParam();
  Open(book);
  PostAll(book, {{"115", "100", "700", "1,000"}});
  // A good March press first gives every later check something to keep: the month label, the March
  // income and the grid cells.
  PressMonth(book, 3);
  ASSERT_TRUE(desktop.Messages().empty());
  const auto cells = AllCells(Statement(book));
  const std::string monthLabel = MonthLabel(book).Caption();
  const std::string hint = Hint(book).Caption();
  const std::string mayLabel = SlotLabel(book, 5).Caption();

  for (std::size_t i = 0; i < failure.lines.size(); ++i) {
    // The failing lines go below the good January line, from journal row 2 on.
    Post(book, static_cast<int>(i) + 2, failure.lines[i]);
  }
  if (failure.rate) {
    WriteRate(*failure.rate);
  } else {
    // The taxed book's rate is read from this file, so removing it takes the rate away.
    std::filesystem::remove(data.Path("data03zei.txt"));
  }
  PressMonth(book, 5);

  // A rate it cannot use is told with where the rate is set.
  if (failure.rate == "8") {
    ExpectOneInputError();
  } else {
    ExpectOneMessage(testing::kRateNotSetText);
  }
  EXPECT_EQ(AllCells(Statement(book)), cells);
  EXPECT_EQ(MonthLabel(book).Caption(), monthLabel);
  // These checks pin the kept values, so the comparisons above cannot pass on screens that were
  // never filled.
  EXPECT_EQ(monthLabel, "3月の貸借対照表へ");
  EXPECT_EQ(Hint(book).Caption(), hint);
  EXPECT_FALSE(Incomes(book).Of(5).has_value());
  EXPECT_EQ(SlotLabel(book, 5).Caption(), mayLabel);
  // May's slot still shows its own name because nothing was handed over into it.
  EXPECT_EQ(mayLabel, "Label6");
  EXPECT_EQ(Incomes(book).Of(3), "1,000");
}

const Failure kFailures[] = {
    {"AmountNotANumber", {{"401", "100", "700", "abc"}}, "8"},
    {"AmountEmpty", {{"401", "740", "100", ""}}, "8"},
    {"DateEmpty", {{"", "100", "700", "1,000"}}, "8"},
    {"DateNotANumber", {{"4/1", "100", "700", "1,000"}}, "8"},
    {"DateBeyond32Bits", {{"5000000000", "100", "700", "1,000"}}, "8"},
    {"LineBeyond32Bits", {{"401", "100", "700", "2,147,483,647"}}, "8"},
    {"TotalBeyond32Bits",
     {{"401", "740", "100", "2,000,000,000"}, {"401", "750", "100", "2,000,000,000"}},
     "8"},
};

// The taxed book's rate file, read before anything else at every press.
const Failure kRateFailures[] = {
    {"RateFileMissing", {}, std::nullopt},
    {"RateEmpty", {}, ""},
    {"RateNotANumber", {}, "8%"},
    {"RateMinus100", {}, "-100"},
};

std::string FailureName(const ::testing::TestParamInfo<std::tuple<Book, Failure>>& info) {
  // The case name is the book's name followed by the failure's name.
  return std::string(testing::BookNameOf(std::get<0>(info.param))) +
         std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Books, MonthlyPLFailure,
                         ::testing::Combine(::testing::Values(Book::Plain, Book::Taxed),
                                            ::testing::ValuesIn(kFailures)),
                         FailureName);
INSTANTIATE_TEST_SUITE_P(Rate, MonthlyPLFailure,
                         ::testing::Combine(::testing::Values(Book::Taxed),
                                            ::testing::ValuesIn(kRateFailures)),
                         FailureName);

// The handed-over income is a copy taken at the press: it stays at 1,000 after the journal
// changes, and becomes 6,000 only when March is pressed again.
TEST_P(MonthlyPLFigures, AHandedOverIncomeKeepsItsFigureWhenTheJournalChangesLater) {
  StateBook state(book(), {{"115", "100", "700", "1,000"}});
  ASSERT_TRUE(PressMonthlyPL(state.state, state.statements, 3, MonthlyRate(book())).IsDone());
  testing::PostLine(state.state.journal, book(), 2, {"201", "100", "700", "5,000"});
  EXPECT_EQ(state.state.monthIncomes.Get().Of(3), "1,000");
  ASSERT_TRUE(PressMonthlyPL(state.state, state.statements, 3, MonthlyRate(book())).IsDone());
  EXPECT_EQ(state.state.monthIncomes.Get().Of(3), "6,000");
}

// The plain book's month reads no rate: NoRate fails any read.
TEST(PlainMonthlyPL, ReadsNoRate) {
  const StateBook state(Book::Plain, {{"115", "100", "700", "1,080"}});
  // The amount comes out whole, with no rate applied, because the plain path never reads one.
  EXPECT_EQ(MonthAmounts(state.state, 1)[0], "1,080");
}

INSTANTIATE_TEST_SUITE_P(Books, MonthlyPLFigures, testing::kBothBooks, testing::BookName);
INSTANTIATE_TEST_SUITE_P(Books, MonthlyPL, testing::kBothBooks, testing::BookName);

}  // namespace monthly_pl_test
}  // namespace
}  // namespace ledgerdesk
