#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "annual_statement_fixture.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"

namespace ledgerdesk {
namespace {

using testing::JournalLine;
using Amounts = std::vector<std::string>;

// Lines 1-24 with `filled` set and every other computed line 1-21 "0".
Amounts Lines(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(24, "");
  for (int line = 1; line <= 21; ++line) amounts[static_cast<std::size_t>(line - 1)] = "0";
  for (const auto& [line, text] : filled) amounts[static_cast<std::size_t>(line - 1)] = text;
  return amounts;
}

class AnnualPL : public testing::AnnualStatementTest,
                 public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  void SetUp() override {
    SaveAccountFiles(book());
    WriteRate("8");
    PrepareAnnual(book());
  }
  // Posts the lines (classes "非課税", so both books agree) and computes.
  Amounts Compute(const std::vector<JournalLine>& lines) {
    std::vector<JournalLine> posted = lines;
    for (JournalLine& line : posted) {
      if (line.debitClass.empty()) line.debitClass = "非課税";
      if (line.creditClass.empty()) line.creditClass = "非課税";
    }
    PostAll(book(), posted);
    ComputePL(book());
    EXPECT_TRUE(desktop.Messages().empty());
    return PLAmounts(book());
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
    Journal(book()).Clear();
    EXPECT_EQ(Compute(c.lines), c.expected);
  }
}

TEST_P(AnnualPL, CountsEveryRowAndEveryDate) {
  Post(book(), 5999, {"1231", "100", "700", "1,000", "不課税", "不課税"});
  Journal(book()).setTextMatrix(5999, PartsOf(book()).journal.entryDate, "40000");
  Post(book(), 1, {"1231", "100", "700", "2,000", "不課税", "不課税"});
  Journal(book()).setTextMatrix(1, PartsOf(book()).journal.entryDate, "");
  ComputePL(book());
  EXPECT_EQ(PL(book()).TextMatrix(1, PLAmount(book())), "3,000");
}

TEST_P(AnnualPL, ASecondPressWritesTheSameAndKeepsTheDeduction) {
  Compute({{"1231", "100", "700", "1,234,567"}});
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
}

// A statement line whose code cell is empty (an account file without it)
// matches no journal row, not even the empty ones.
TEST_P(AnnualPL, ALineWithoutItsCodeMatchesNothing) {
  PL(book()).setTextMatrix(1, 0, "");
  EXPECT_EQ(Compute({{"1231", "100", "700", "1,000"}, {"1231", "", "", ""}}), Lines({}));
}

// Nothing is written unless the whole statement could be worked out.
TEST_P(AnnualPL, ABadAmountOrAnOverflowChangesNothing) {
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
    Journal(book()).Clear();
    PrepareAnnual(book());
    PL(book()).setTextMatrix(1, PLAmount(book()), "earlier");
    PL(book()).setTextMatrix(22, PLAmount(book()), "650,000");
    const auto before = AllCells(PL(book()));
    const std::size_t messages = desktop.Messages().size();
    PostAll(book(), c.lines);
    ComputePL(book());
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, "エラーが発生しました。入力を間違えている可能性があります");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(AllCells(PL(book())), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualPL, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& caseInfo) {
                           return std::string(testing::BookNameOf(caseInfo.param));
                         });

// ---------------------------------------------------------------------------
// The taxed book: taxable sides of the split lines net of tax.

class TaxedAnnualPL : public testing::AnnualStatementTest {
 protected:
  void SetUp() override {
    SaveAccountFiles(Book::Taxed);
    PrepareAnnual(Book::Taxed);
  }
  Amounts Compute(const std::string& rate, const std::vector<JournalLine>& lines) {
    Journal(Book::Taxed).Clear();
    WriteRate(rate);
    PostAll(Book::Taxed, lines);
    ComputePL(Book::Taxed);
    EXPECT_TRUE(desktop.Messages().empty());
    return PLAmounts(Book::Taxed);
  }
  std::string Line1(const std::string& rate, const std::vector<JournalLine>& lines) {
    return Compute(rate, lines)[0];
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
  const Amounts taxed = Compute("0", lines);
  SaveAccountFiles(Book::Plain);
  PrepareAnnual(Book::Plain);
  PostAll(Book::Plain, lines);
  ComputePL(Book::Plain);
  EXPECT_EQ(taxed, PLAmounts(Book::Plain));
}

TEST_F(TaxedAnnualPL, ReadsTheRateAnewAtEveryPress) {
  EXPECT_EQ(Line1("8", {{"1231", "100", "700", "1,100", "", "課税"}}), "1,019");
  WriteRate("10");
  ComputePL(Book::Taxed);
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(1, 3), "1,000");
}

// A rate it cannot use refuses the press before anything is read or written,
// saying where the rate is set.
TEST_F(TaxedAnnualPL, ARateFileItCannotUseChangesNothing) {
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

class LandlordYear : public testing::AnnualStatementTest {};

TEST_F(LandlordYear, PlainProfitAndLossAndDeduction) {
  SaveAccountFiles(Book::Plain);
  PrepareAnnual(Book::Plain);
  PostAll(Book::Plain, {{"1231", "110", "700", "600,000"},   {"1231", "110", "700", "600,000"},
                        {"1231", "110", "710", "200,000"},   {"1231", "760", "110", "150,000"},
                        {"1231", "740", "110", "80,000"},    {"1231", "750", "110", "30,000"},
                        {"1231", "780", "110", "60,000"},    {"1231", "770", "200", "300,000"},
                        {"1231", "330", "110", "250,000"},   {"1231", "400", "110", "240,000"}});
  ComputePL(Book::Plain);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(PLAmounts(Book::Plain),
            Lines({{1, "1,200,000"}, {2, "200,000"}, {4, "1,400,000"}, {5, "80,000"},
                   {6, "30,000"}, {7, "150,000"}, {8, "300,000"}, {9, "60,000"},
                   {18, "620,000"}, {19, "780,000"}, {21, "780,000"}}));
  ChooseDeduction(Book::Plain, 0);
  EXPECT_EQ(PL(Book::Plain).TextMatrix(22, 2), "650,000");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(23, 2), "130,000");
  ChooseDeduction(Book::Plain, 1);
  EXPECT_EQ(PL(Book::Plain).TextMatrix(22, 2), "100,000");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(23, 2), "680,000");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(24, 2), "");
}

TEST_F(LandlordYear, TaxedProfitAndLossAndDeduction) {
  SaveAccountFiles(Book::Taxed);
  WriteRate("10");
  PrepareAnnual(Book::Taxed);
  PostAll(Book::Taxed, {{"1231", "110", "700", "1,100,000", "不課税", "課税"},    // shop rent
                        {"1231", "110", "700", "600,000", "不課税", "非課税"},    // flat rent
                        {"1231", "110", "710", "220,000", "不課税", "課税"},      // key money
                        {"1231", "760", "110", "165,000", "課税", "不課税"},      // repairs
                        {"1231", "740", "110", "80,000", "不課税", "不課税"},     // property tax
                        {"1231", "750", "110", "30,000", "非課税", "不課税"},     // insurance
                        {"1231", "780", "110", "60,000", "非課税", "不課税"},     // loan interest
                        {"1231", "770", "200", "300,000", "不課税", "不課税"},    // depreciation
                        {"1231", "330", "110", "250,000", "不課税", "不課税"},    // drawings
                        {"1231", "400", "110", "240,000", "不課税", "不課税"},    // loan repaid
                        {"1231", "200", "110", "1,100,000", "課税", "不課税"}});  // new fittings
  ComputePL(Book::Taxed);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(PLAmounts(Book::Taxed),
            Lines({{1, "1,600,000"}, {2, "200,000"}, {4, "1,800,000"}, {5, "80,000"},
                   {6, "30,000"}, {7, "150,000"}, {8, "300,000"}, {9, "60,000"},
                   {18, "620,000"}, {19, "1,180,000"}, {21, "1,180,000"}}));
  ChooseDeduction(Book::Taxed, 0);
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(22, 3), "650,000");
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(23, 3), "530,000");
  ChooseDeduction(Book::Taxed, 1);
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(22, 3), "100,000");
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(23, 3), "1,080,000");
}

}  // namespace
}  // namespace ledgerdesk
