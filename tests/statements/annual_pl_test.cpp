#include <algorithm>
#include <array>
#include <ostream>
#include <utility>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "annual_statement_fixture.h"
#include "common/errors.h"
#include "statements/book_statements.h"
#include "statements/statement_parts.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"
#include "support/state_book.h"

namespace ledgerdesk {
namespace {
namespace annual_pl_test {

using testing::JournalLine;
using testing::StateBook;
using Amounts = std::vector<std::string>;

// Lines 1-24 with `filled` set and every other computed line 1-21 "0".
Amounts Lines(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(24, "");
  for (int line = 1; line <= 21; ++line) amounts[static_cast<std::size_t>(line - 1)] = "0";
  for (const auto& [line, text] : filled) amounts[static_cast<std::size_t>(line - 1)] = text;
  return amounts;
}

// The year's figures of a book's state, pressed as the annual profit and
// loss's compute button presses them: the amount column of lines 1-24.
Amounts AnnualAmounts(const BookState& state, const RateReader& rate,
                      const PLCodes& codes = testing::StandardPLCodes()) {
  return testing::ColumnOf(AnnualPLCells(state, codes, rate),
                           StatementPartsOf(state.book).annualPL.amount, kPLLineCount);
}

// The rate the taxed book's tests keep; the plain book reads none.
RateReader EightPercentIfTaxed(Book book) {
  return PartsOf(book).keepsTax ? testing::RateFile("8") : testing::NoRate();
}

class AnnualPL : public testing::AnnualStatementTest,
                 public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  // The lines (classes "非課税" where none is given, so both books agree) in
  // a book's state, and its year's figures.
  static std::vector<JournalLine> NotTaxable(std::vector<JournalLine> lines) {
    for (JournalLine& line : lines) {
      if (line.debitClass.empty()) line.debitClass = "非課税";
      if (line.creditClass.empty()) line.creditClass = "非課税";
    }
    return lines;
  }
  Amounts Compute(const std::vector<JournalLine>& lines) const {
    const StateBook state(book(), NotTaxable(lines));
    return AnnualAmounts(state.state, EightPercentIfTaxed(book()));
  }
};

TEST_P(AnnualPL, AnEmptyJournalShowsZeroOnEveryComputedLine) {
  EXPECT_EQ(Compute({}), Lines({}));
}

TEST_P(AnnualPL, FollowsTheWorkedExamples) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
    Amounts expected;
  };
  const std::vector<Case> cases = {
      {"rent", {{"1231", "100", "700", "100,000"}}, Lines({{1, "100,000"}, {4, "100,000"}, {19, "100,000"}, {21, "100,000"}})},
      {"tax", {{"1231", "740", "100", "12,000"}}, Lines({{5, "12,000"}, {18, "12,000"}, {19, "-12,000"}, {21, "-12,000"}})},
      {"same code both sides", {{"1231", "700", "700", "5,000"}}, Lines({})},
      {"more debits than credits", {{"1231", "700", "100", "3,000"}}, Lines({{1, "-3,000"}, {4, "-3,000"}, {19, "-3,000"}, {21, "-3,000"}})},
      {"family wages", {{"1231", "100", "700", "1,000,000"}, {"1231", "890", "100", "300,000"}},
       Lines({{1, "1,000,000"}, {4, "1,000,000"}, {19, "1,000,000"}, {20, "300,000"}, {21, "700,000"}})},
      {"both codes statement codes", {{"1231", "740", "700", "1,234,567"}},
       Lines({{1, "1,234,567"}, {4, "1,234,567"}, {5, "1,234,567"}, {18, "1,234,567"}})},
      {"codes must match exactly", {{"1231", "100", "0700", "1,000"}, {"1231", "100", "700 ", "1,000"}, {"1231", "100", " 700", "1,000"}}, Lines({})},
      {"lines without passes", {{"1231", "730", "870", "1,000"}, {"1231", "880", "900", "1,000"}, {"1231", "910", "930", "1,000"}}, Lines({})},
      {"user-named expense", {{"1231", "810", "100", "5,000"}, {"1231", "850", "100", "7,000"}},
       Lines({{12, "5,000"}, {16, "7,000"}, {18, "12,000"}, {19, "-12,000"}, {21, "-12,000"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Compute(c.lines), c.expected);
  }
}

TEST_P(AnnualPL, CountsEveryRowAndEveryDate) {
  StateBook state(book(), {{.date = "1231", .debit = "100", .credit = "700", .amount = "1,000",
                            .debitClass = "不課税", .creditClass = "不課税", .row = 5999},
                           {.date = "1231", .debit = "100", .credit = "700", .amount = "2,000",
                            .debitClass = "不課税", .creditClass = "不課税", .row = 1}});
  state.state.journal.setTextMatrix(5999, PartsOf(book()).journal.entryDate, "40000");
  state.state.journal.setTextMatrix(1, PartsOf(book()).journal.entryDate, "");
  EXPECT_EQ(AnnualAmounts(state.state, EightPercentIfTaxed(book()))[0], "3,000");
}

// The screen's own duty: a press writes lines 1-21 only, so a deduction
// already chosen stays as it was until the list is clicked again.
TEST_P(AnnualPL, ASecondPressWritesTheSameAndKeepsTheDeduction) {
  SaveAccountFiles(book());
  WriteRate("8");
  PrepareAnnual(book());
  PostAll(book(), NotTaxable({{"1231", "100", "700", "1,234,567"}}));
  ComputePL(book());
  ChooseDeduction(book(), 0);
  const Amounts first = PLAmounts(book());
  EXPECT_EQ(first[21], "650,000");
  EXPECT_EQ(first[22], "584,567");
  ComputePL(book());
  EXPECT_EQ(PLAmounts(book()), first);
  // A new figure leaves lines 22 and 23 until the list is clicked again.
  Post(book(), 2, {"1231", "100", "700", "100,000", "不課税", "不課税"});
  ComputePL(book());
  EXPECT_EQ(PL(book()).TextMatrix(21, PLAmount(book())), "1,334,567");
  EXPECT_EQ(PL(book()).TextMatrix(23, PLAmount(book())), "584,567");
  EXPECT_TRUE(desktop.Messages().empty());
}

// A statement line whose code cell is empty (an account file without it)
// matches no journal row, not even the empty ones.
TEST_P(AnnualPL, ALineWithoutItsCodeMatchesNothing) {
  const StateBook state(book(), NotTaxable({{"1231", "100", "700", "1,000"}, {"1231", "", "", ""}}));
  PLCodes codes = testing::StandardPLCodes();
  codes[0] = "";
  EXPECT_EQ(AnnualAmounts(state.state, EightPercentIfTaxed(book()), codes), Lines({}));
}

// A figure that cannot be worked out is refused as a whole.
TEST_P(AnnualPL, ABadAmountOrAnOverflowIsRefused) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
  };
  for (const Case& c : {
           Case{"empty amount", {{"1231", "100", "700", "1,000"}, {"1231", "760", "100", ""}}},
           Case{"text amount", {{"1231", "100", "700", "1,000"}, {"1231", "760", "100", "abc"}}},
           Case{"pass beyond 32 bits", {{"1231", "100", "700", "2,147,483,647"}, {"1231", "100", "700", "1"}}},
           Case{"total beyond 32 bits", {{"1231", "100", "700", "2,000,000,000"}, {"1231", "100", "710", "2,000,000,000"}}},
           Case{"difference beyond 32 bits", {{"1231", "100", "700", "2,000,000,000"}, {"1231", "100", "760", "2,000,000,000"}}},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Compute(c.lines), LedgerError);
  }
}

// The screen's own duty: nothing is written unless the whole statement
// could be worked out, and the failure is told once.
TEST_P(AnnualPL, AFigureItCannotWorkOutChangesNothingOnTheScreen) {
  SaveAccountFiles(book());
  WriteRate("8");
  PrepareAnnual(book());
  PL(book()).setTextMatrix(1, PLAmount(book()), "earlier");
  PL(book()).setTextMatrix(22, PLAmount(book()), "650,000");
  const auto before = AllCells(PL(book()));
  PostAll(book(), NotTaxable({{"1231", "100", "700", "1,000"}, {"1231", "760", "100", "abc"}}));
  ComputePL(book());
  ExpectOneInputError();
  EXPECT_EQ(AllCells(PL(book())), before);
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualPL, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& caseInfo) {
                           return std::string(testing::BookNameOf(caseInfo.param));
                         });

// ---------------------------------------------------------------------------
// The taxed book: taxable sides of the split lines net of tax.

class TaxedAnnualPL : public testing::AnnualStatementTest {
 protected:
  // The year's figures of the lines at the rate a rate file holding the
  // line `rate` gives.
  static Amounts Compute(const std::string& rate, const std::vector<JournalLine>& lines) {
    const StateBook state(Book::Taxed, lines);
    return AnnualAmounts(state.state, testing::RateFile(rate + "\r\n"));
  }
  static std::string Line1(const std::string& rate, const std::vector<JournalLine>& lines) {
    return Compute(rate, lines)[0];
  }
  // The screen, for what it does itself: it reads the rate file anew at
  // every press, and refuses a rate file it cannot use.
  void OpenScreen() {
    SaveAccountFiles(Book::Taxed);
    PrepareAnnual(Book::Taxed);
  }
};

// The net-of-tax arithmetic as the statement applies it: each taxable side
// is rounded into its running total, the other sides summed apart.
TEST_F(TaxedAnnualPL, NetOfTaxTable) {
  struct Case {
    const char* rate;
    std::vector<JournalLine> lines;
    const char* line1;
  };
  for (const Case& c : {
           Case{"8", {{"1231", "100", "700", "1,080", "不課税", "課税"}}, "1,000"},
           Case{"8", {{"1231", "100", "700", "10,800", "不課税", "課税"}}, "10,000"},
           Case{"10", {{"1231", "100", "700", "1,100", "不課税", "課税"}}, "1,000"},
           Case{"0", {{"1231", "100", "700", "1,080", "不課税", "課税"}}, "1,080"},
           Case{"8", {{"1231", "100", "700", "1,080", "不課税", "非課税"}}, "1,080"},
           Case{"8", {{"1231", "100", "700", "1,080", "不課税", ""}}, "1,080"},
           Case{"8", {{"1231", "100", "700", "1,080", "不課税", "課税 "}}, "1,080"},
           // 93, then 93 + 92.59... rounded: 186, not 185.
           Case{"8", {{"1231", "100", "700", "100", "", "課税"}, {"1231", "100", "700", "100", "", "課税"}}, "186"},
           // Divisor 2: 0.5 rounds to 0 in the taxable total; the gross 1 apart.
           Case{"100", {{"1231", "100", "700", "1", "", "課税"}, {"1231", "100", "700", "1", "", "非課税"}}, "1"},
           Case{"100", {{"1231", "100", "700", "1", "", "非課税"}, {"1231", "100", "700", "1", "", "課税"}}, "1"},
           Case{"100", {{"1231", "100", "700", "3", "", "課税"}}, "2"},
           Case{"100", {{"1231", "100", "700", "5", "", "課税"}}, "2"},
           Case{"100", {{"1231", "100", "700", "1", "", "課税"}, {"1231", "100", "700", "3", "", "課税"}}, "2"},
           // Debit and credit of one row on line 1, each side by its own class.
           Case{"8", {{"1231", "700", "700", "5,000", "課税", "課税"}}, "0"},
           Case{"8", {{"1231", "700", "700", "1,080", "非課税", "課税"}}, "-80"},
           // Only the first line of the rate file counts; blanks around are fine.
           Case{"8\r\n10", {{"1231", "100", "700", "1,080", "", "課税"}}, "1,000"},
           Case{" 10 ", {{"1231", "100", "700", "1,100", "", "課税"}}, "1,000"},
       }) {
    EXPECT_EQ(Line1(c.rate, c.lines), c.line1) << "rate " << c.rate << ", " << c.lines[0].amount;
  }
}

TEST_F(TaxedAnnualPL, SplitAndGrossLines) {
  // 760 is split: net of tax. 800 is gross: a taxable side counts in full.
  const Amounts amounts = Compute("8", {{"1231", "760", "100", "10,800", "課税", "不課税"},
                                        {"1231", "800", "100", "10,800", "課税", "不課税"}});
  EXPECT_EQ(amounts[6], "10,000");
  EXPECT_EQ(amounts[10], "10,800");
  EXPECT_EQ(amounts[17], "20,800");
  EXPECT_EQ(amounts[18], "-20,800");
  // Every split line takes a taxable side net, every gross line in full.
  const std::vector<std::string> codes = {"700", "710", "720", "740", "750", "760", "770", "780",
                                          "790", "800", "810", "820", "830", "840", "850", "860",
                                          "890"};
  const std::vector<int> splitLines = {1, 2, 3, 7, 10, 12, 13, 14, 15, 16, 17};
  for (const std::string& code : codes) {
    const int line = std::stoi(code) / 10 - 69;
    const bool income = line <= 3;
    const Amounts one =
        Compute("8", {income ? JournalLine{"1231", "100", code, "1,080", "", "課税"} : JournalLine{"1231", code, "100", "1,080", "課税", ""}});
    const bool split = std::find(splitLines.begin(), splitLines.end(), line) != splitLines.end();
    EXPECT_EQ(one[static_cast<std::size_t>(line - 1)], split ? "1,000" : "1,080") << code;
  }
}

TEST_F(TaxedAnnualPL, RateZeroGivesThePlainFigures) {
  const std::vector<JournalLine> lines = {{"1231", "110", "700", "1,100,000", "不課税", "課税"},
                                   {"1231", "760", "110", "165,000", "課税", "不課税"},
                                   {"1231", "740", "110", "80,000", "課税", "不課税"}};
  const StateBook plain(Book::Plain, lines);
  EXPECT_EQ(Compute("0", lines), AnnualAmounts(plain.state, testing::NoRate()));
}

TEST_F(TaxedAnnualPL, ReadsTheRateAnewAtEveryPress) {
  OpenScreen();
  WriteRate("8");
  PostAll(Book::Taxed, {{"1231", "100", "700", "1,100", "", "課税"}});
  ComputePL(Book::Taxed);
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(1, 3), "1,019");
  WriteRate("10");
  ComputePL(Book::Taxed);
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(1, 3), "1,000");
}

// A rate it cannot use refuses the press before anything is read or written,
// saying where the rate is set.
TEST_F(TaxedAnnualPL, ARateFileItCannotUseChangesNothing) {
  OpenScreen();
  struct Case {
    const char* name;
    std::optional<std::string> file;
  };
  for (const Case& c : {
           Case{"missing", std::nullopt},
           Case{"empty file", std::string()},
           Case{"empty line", std::string("\r\n")},
           Case{"percent sign", std::string("8%\r\n")},
           Case{"blanks", std::string("   \r\n")},
           Case{"full-width digit", std::string("８\r\n")},
           Case{"divisor zero", std::string("-100\r\n")},
           Case{"divisor negative", std::string("-150\r\n")},
       }) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(data.Path("data03zei.txt"));
    if (c.file) data.Write("data03zei.txt", *c.file);
    Journal(Book::Taxed).Clear();
    PostAll(Book::Taxed, {{"1231", "100", "740", "1,000", "", "非課税"}, {"1231", "100", "700", "1,080", "", "課税"}});
    PL(Book::Taxed).setTextMatrix(5, 3, "earlier");
    const auto before = AllCells(PL(Book::Taxed));
    const std::size_t messages = desktop.Messages().size();
    ComputePL(Book::Taxed);
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, testing::kRateNotSetText);
    EXPECT_EQ(AllCells(PL(Book::Taxed)), before);
    EXPECT_FALSE(desktop.Ended());
  }
}

// ---------------------------------------------------------------------------
// A small landlord's year in both books, every cell.

// The year's figures, then line 22 and 23 as each deduction leaves them.
struct LandlordPLCase {
  Book book;
  const char* rate;
  std::vector<JournalLine> lines;
  Amounts expected;
  std::array<std::pair<const char*, const char*>, 2> deductions;  // 650,000 and 100,000
};

void PrintTo(const LandlordPLCase& c, std::ostream* out) {
  *out << testing::BookNameOf(c.book);
  if (*c.rate != '\0') *out << " at " << c.rate << "%";
}

class LandlordYear : public ::testing::TestWithParam<LandlordPLCase> {};

TEST_P(LandlordYear, ProfitAndLossAndDeduction) {
  const LandlordPLCase& c = GetParam();
  const StateBook state(c.book, c.lines);
  const RateReader rate = PartsOf(c.book).keepsTax ? testing::RateFile(c.rate) : testing::NoRate();
  const Amounts amounts = AnnualAmounts(state.state, rate);
  EXPECT_EQ(amounts, c.expected);
  const int amountCol = StatementPartsOf(c.book).annualPL.amount;
  for (const auto& [choice, expected] :
       {std::pair{"650,000", c.deductions[0]}, std::pair{"100,000", c.deductions[1]}}) {
    const Answer<CellTexts> deduction = SpecialDeductionCells(c.book, amounts[20], choice);
    ASSERT_TRUE(deduction.IsDone());
    const Amounts lines = testing::ColumnOf(*deduction, amountCol, kPLLineCount);
    EXPECT_EQ(lines[21], expected.first) << choice;
    EXPECT_EQ(lines[22], expected.second) << choice;
    EXPECT_EQ(lines[23], "") << choice;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Books, LandlordYear,
    ::testing::Values(
        LandlordPLCase{Book::Plain, "",
                     {{"1231", "110", "700", "600,000"},   {"1231", "110", "700", "600,000"},
                      {"1231", "110", "710", "200,000"},   {"1231", "760", "110", "150,000"},
                      {"1231", "740", "110", "80,000"},    {"1231", "750", "110", "30,000"},
                      {"1231", "780", "110", "60,000"},    {"1231", "770", "200", "300,000"},
                      {"1231", "330", "110", "250,000"},   {"1231", "400", "110", "240,000"}},
                     Lines({{1, "1,200,000"}, {2, "200,000"}, {4, "1,400,000"}, {5, "80,000"},
                            {6, "30,000"}, {7, "150,000"}, {8, "300,000"}, {9, "60,000"},
                            {18, "620,000"}, {19, "780,000"}, {21, "780,000"}}),
                     {{{"650,000", "130,000"}, {"100,000", "680,000"}}}},
        LandlordPLCase{Book::Taxed, "10",
                     {{"1231", "110", "700", "1,100,000", "不課税", "課税"},    // shop rent
                      {"1231", "110", "700", "600,000", "不課税", "非課税"},    // flat rent
                      {"1231", "110", "710", "220,000", "不課税", "課税"},      // key money
                      {"1231", "760", "110", "165,000", "課税", "不課税"},      // repairs
                      {"1231", "740", "110", "80,000", "不課税", "不課税"},     // property tax
                      {"1231", "750", "110", "30,000", "非課税", "不課税"},     // insurance
                      {"1231", "780", "110", "60,000", "非課税", "不課税"},     // loan interest
                      {"1231", "770", "200", "300,000", "不課税", "不課税"},    // depreciation
                      {"1231", "330", "110", "250,000", "不課税", "不課税"},    // drawings
                      {"1231", "400", "110", "240,000", "不課税", "不課税"},    // loan repaid
                      {"1231", "200", "110", "1,100,000", "課税", "不課税"}},   // new fittings
                     Lines({{1, "1,600,000"}, {2, "200,000"}, {4, "1,800,000"}, {5, "80,000"},
                            {6, "30,000"}, {7, "150,000"}, {8, "300,000"}, {9, "60,000"},
                            {18, "620,000"}, {19, "1,180,000"}, {21, "1,180,000"}}),
                     {{{"650,000", "530,000"}, {"100,000", "1,080,000"}}}}),
    [](const auto& caseInfo) { return std::string(testing::BookNameOf(caseInfo.param.book)); });

}  // namespace annual_pl_test
}  // namespace
}  // namespace ledgerdesk
