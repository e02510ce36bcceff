#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "annual_statement_fixture.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"

namespace ledgerdesk {
namespace {

using testing::JournalLine;
using Amounts = std::vector<std::string>;

// A side's rows 1-25 with `filled` set and every other row "0".
Amounts Side(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(25, "0");
  for (const auto& [row, text] : filled) amounts[static_cast<std::size_t>(row - 1)] = text;
  return amounts;
}

class AnnualBalanceSheet : public testing::AnnualStatementTest,
                           public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  void SetUp() override {
    WriteRate("10");
    // A small landlord's opening balances; the account screen presets "0"
    // in 事業主貸 and 事業主借, which the year never reads.
    SetOpening(book(), kAssets, 1, "50,000");
    SetOpening(book(), kAssets, 2, "1,000,000");
    SetOpening(book(), kAssets, 11, "10,000,000");
    SetOpening(book(), kAssets, 16, "5000000");
    SetOpening(book(), kAssets, 24, "999");
    SetOpening(book(), kLiabilities, 1, "8,000,000");
    SetOpening(book(), kLiabilities, 3, "600,000");
    SetOpening(book(), kLiabilities, 22, "999");
    SetOpening(book(), kLiabilities, 23, "7,450,000");
    SaveAccountFiles(book());
    PrepareAnnual(book());
  }
  void ComputeBoth() {
    ComputePL(book());
    ComputeSheet(book());
  }
};

TEST_P(AnnualBalanceSheet, AnEmptyJournalShowsTheOpeningBalancesAndTheIncome) {
  ComputeBoth();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Balances(book(), true),
            Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {16, "5,000,000"},
                  {25, "16,050,000"}}));
  EXPECT_EQ(Balances(book(), false),
            Side({{1, "8,000,000"}, {3, "600,000"}, {23, "7,450,000"}, {25, "16,050,000"}}));
}

TEST_P(AnnualBalanceSheet, FollowsTheWorkedExamples) {
  struct Case {
    const char* name;
    JournalLine line;
    std::vector<std::pair<int, const char*>> left;
    std::vector<std::pair<int, const char*>> right;
  };
  const std::vector<Case> cases = {
      {"borrowing", {"1231", "100", "400", "50,000"}, {{1, "100,000"}, {25, "16,100,000"}},
       {{1, "8,050,000"}, {25, "16,100,000"}}},
      {"rent in cash", {"1231", "100", "700", "10,000"}, {{1, "60,000"}, {25, "16,060,000"}},
       {{24, "10,000"}, {25, "16,060,000"}}},
      {"same code both sides", {"1231", "100", "100", "10,000"}, {}, {}},
      {"code written otherwise", {"1231", "0100", " 100", "10,000"}, {}, {}},
      {"owner's money", {"1231", "110", "610", "30,000"}, {{2, "1,030,000"}, {25, "16,080,000"}},
       {{22, "30,000"}, {25, "16,080,000"}}},
      // A code outside both statements counts nowhere; nothing reports the gap.
      {"unknown code", {"1231", "100", "990", "10,000"}, {{1, "60,000"}, {25, "16,060,000"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal(book()).Clear();
    JournalLine line = c.line;
    line.debitClass = line.creditClass = "不課税";
    Post(book(), 1, line);
    ComputeBoth();
    EXPECT_TRUE(desktop.Messages().empty());
    Amounts left = Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {16, "5,000,000"},
                         {25, "16,050,000"}});
    Amounts right = Side({{1, "8,000,000"}, {3, "600,000"}, {23, "7,450,000"}, {25, "16,050,000"}});
    for (const auto& [row, text] : c.left) left[static_cast<std::size_t>(row - 1)] = text;
    for (const auto& [row, text] : c.right) right[static_cast<std::size_t>(row - 1)] = text;
    EXPECT_EQ(Balances(book(), true), left);
    EXPECT_EQ(Balances(book(), false), right);
  }
}

TEST_P(AnnualBalanceSheet, CopiesTheIncomeAsItStandsWhateverTheDeduction) {
  Post(book(), 1, {"1231", "740", "100", "120,000", "不課税", "不課税"});
  ComputePL(book());
  ChooseDeduction(book(), 0);
  ComputeSheet(book());
  EXPECT_EQ(Sheet(book()).TextMatrix(24, RightAmount(book())), "-120,000");
  EXPECT_EQ(Sheet(book()).TextMatrix(25, RightAmount(book())), "15,930,000");
  EXPECT_EQ(Sheet(book()).TextMatrix(25, LeftAmount(book())), "15,930,000");
  // Pressed twice, the same figures.
  const auto once = AllCells(Sheet(book()));
  ComputeSheet(book());
  EXPECT_EQ(AllCells(Sheet(book())), once);
}

TEST_P(AnnualBalanceSheet, OpeningBalancesAreReadByRowAsWholeYen) {
  SetOpening(book(), kAssets, 3, "1,234");
  SetOpening(book(), kAssets, 4, "12.5");
  SetOpening(book(), kAssets, 5, "13.5");
  SetOpening(book(), kAssets, 6, "");
  ComputeBoth();
  EXPECT_EQ(Balances(book(), true)[2], "1,234");
  EXPECT_EQ(Balances(book(), true)[3], "12");
  EXPECT_EQ(Balances(book(), true)[4], "14");
  EXPECT_EQ(Balances(book(), true)[5], "0");
}

// Asked for before the profit and loss was computed in this visit.
TEST_P(AnnualBalanceSheet, IsRefusedUntilTheProfitAndLossIsComputed) {
  for (const char* income : {"", "abc"}) {
    PL(book()).setTextMatrix(21, PLAmount(book()), income);
    const auto before = AllCells(Sheet(book()));
    const std::size_t messages = desktop.Messages().size();
    ComputeSheet(book());
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, "必ず、年次損益計算書から始めてください。");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(AllCells(Sheet(book())), before);
  }
}

TEST_P(AnnualBalanceSheet, AnInputItCannotUseChangesNothing) {
  ComputePL(book());
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"opening not a number", [&] { SetOpening(book(), kLiabilities, 23, "7.450.000"); }},
      {"amount not a number", [&] { Post(book(), 1, {"1231", "100", "400", "abc", "", ""}); }},
      {"movement beyond 32 bits",
       [&] {
         Post(book(), 1, {"1231", "100", "400", "2,147,483,647", "", ""});
       }},
      {"total beyond 32 bits", [&] { SetOpening(book(), kAssets, 3, "2,147,000,000"); }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    Journal(book()).Clear();
    SetOpening(book(), kAssets, 3, "");
    SetOpening(book(), kLiabilities, 23, "7,450,000");
    Sheet(book()).setTextMatrix(1, LeftAmount(book()), "earlier");
    spoil();
    const auto before = AllCells(Sheet(book()));
    const std::size_t messages = desktop.Messages().size();
    ComputeSheet(book());
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, "エラーが発生しました。入力を間違えている可能性があります");
    EXPECT_EQ(AllCells(Sheet(book())), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualBalanceSheet, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& caseInfo) {
                           return std::string(testing::BookNameOf(caseInfo.param));
                         });

// ---------------------------------------------------------------------------
// The small landlord's year, both halves and totals, in both books.

class LandlordBalanceSheet : public testing::AnnualStatementTest {
 protected:
  void Open(Book book) {
    SetOpening(book, kAssets, 1, "50,000");
    SetOpening(book, kAssets, 2, "1,000,000");
    SetOpening(book, kAssets, 11, "10,000,000");
    SetOpening(book, kAssets, 16, "5,000,000");
    SetOpening(book, kLiabilities, 1, "8,000,000");
    SetOpening(book, kLiabilities, 3, "600,000");
    SetOpening(book, kLiabilities, 23, "7,450,000");
    SaveAccountFiles(book);
    PrepareAnnual(book);
  }
};

TEST_F(LandlordBalanceSheet, PlainBook) {
  Open(Book::Plain);
  PostAll(Book::Plain, {{"1231", "110", "700", "600,000"},   {"1231", "110", "700", "600,000"},
                        {"1231", "110", "710", "200,000"},   {"1231", "760", "110", "150,000"},
                        {"1231", "740", "110", "80,000"},    {"1231", "750", "110", "30,000"},
                        {"1231", "780", "110", "60,000"},    {"1231", "770", "200", "300,000"},
                        {"1231", "330", "110", "250,000"},   {"1231", "400", "110", "240,000"}});
  ComputePL(Book::Plain);
  ComputeSheet(Book::Plain);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Balances(Book::Plain, true),
            Side({{1, "50,000"}, {2, "1,590,000"}, {11, "9,700,000"}, {16, "5,000,000"},
                  {24, "250,000"}, {25, "16,590,000"}}));
  EXPECT_EQ(Balances(Book::Plain, false),
            Side({{1, "7,760,000"}, {3, "600,000"}, {23, "7,450,000"}, {24, "780,000"},
                  {25, "16,590,000"}}));
}

TEST_F(LandlordBalanceSheet, TaxedBook) {
  WriteRate("10");
  Open(Book::Taxed);
  PostAll(Book::Taxed, {{"1231", "110", "700", "1,100,000", "不課税", "課税"},
                        {"1231", "110", "700", "600,000", "不課税", "非課税"},
                        {"1231", "110", "710", "220,000", "不課税", "課税"},
                        {"1231", "760", "110", "165,000", "課税", "不課税"},
                        {"1231", "740", "110", "80,000", "不課税", "不課税"},
                        {"1231", "750", "110", "30,000", "非課税", "不課税"},
                        {"1231", "780", "110", "60,000", "非課税", "不課税"},
                        {"1231", "770", "200", "300,000", "不課税", "不課税"},
                        {"1231", "330", "110", "250,000", "不課税", "不課税"},
                        {"1231", "400", "110", "240,000", "不課税", "不課税"},
                        {"1231", "200", "110", "1,100,000", "課税", "不課税"}});
  ComputePL(Book::Taxed);
  ComputeSheet(Book::Taxed);
  EXPECT_TRUE(desktop.Messages().empty());
  // 建物 net of its taxable addition; 仮払消費税 the tax on repairs and
  // fittings; 仮受消費税 the tax on the shop rent and the key money.
  EXPECT_EQ(Balances(Book::Taxed, true),
            Side({{1, "50,000"}, {2, "995,000"}, {11, "10,700,000"}, {16, "5,000,000"},
                  {19, "115,000"}, {24, "250,000"}, {25, "17,110,000"}}));
  EXPECT_EQ(Balances(Book::Taxed, false),
            Side({{1, "7,760,000"}, {3, "600,000"}, {4, "120,000"}, {23, "7,450,000"},
                  {24, "1,180,000"}, {25, "17,110,000"}}));
}

// ---------------------------------------------------------------------------
// The taxed book's own rows.

class TaxedBalanceSheet : public testing::AnnualStatementTest {
 protected:
  void SetUp() override {
    SaveAccountFiles(Book::Taxed);
    PrepareAnnual(Book::Taxed);
  }
  void Compute(const std::string& rate, const std::vector<JournalLine>& lines) {
    WriteRate(rate);
    Journal(Book::Taxed).Clear();
    PostAll(Book::Taxed, lines);
    ComputePL(Book::Taxed);
    ComputeSheet(Book::Taxed);
    EXPECT_TRUE(desktop.Messages().empty());
  }
  std::string Left(int row) { return Sheet(Book::Taxed).TextMatrix(row, 3); }
  std::string Right(int row) { return Sheet(Book::Taxed).TextMatrix(row, 7); }
};

TEST_F(TaxedBalanceSheet, SplitsTaxableAssetsAndCollectsTheTax) {
  Compute("10", {{"1231", "200", "110", "1,100,000", "課税", "不課税"}});
  EXPECT_EQ(Left(11), "1,000,000");
  EXPECT_EQ(Left(19), "100,000");
  EXPECT_EQ(Left(2), "-1,100,000");
  EXPECT_EQ(Left(25), "0");

  // Rounded on the running sum: 2.5 -> 2, then 4.5 -> 4.
  Compute("100", {{"1231", "200", "100", "5", "課税", "不課税"},
                  {"1231", "200", "100", "5", "課税", "不課税"}});
  EXPECT_EQ(Left(11), "4");
  EXPECT_EQ(Left(19), "4");
  EXPECT_EQ(Left(1), "-10");
}

TEST_F(TaxedBalanceSheet, TaxRowsFollowTheSideAndItsCode) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
    const char* inputTax;
    const char* outputTax;
  };
  for (const Case& c : {
           Case{"taxable income credited", {{"1231", "100", "700", "1,100", "", "課税"}}, "0", "100"},
           Case{"taxable income debited", {{"1231", "700", "100", "1,100", "課税", ""}}, "0", "-100"},
           Case{"710 and 720 alike", {{"1231", "100", "710", "1,100", "", "課税"}, {"1231", "100", "720", "2,200", "", "課税"}}, "0", "300"},
           Case{"taxable expense debited", {{"1231", "760", "100", "1,100", "課税", ""}}, "100", "0"},
           Case{"taxable expense credited", {{"1231", "100", "760", "1,100", "", "課税"}}, "-100", "0"},
           Case{"730 is neither", {{"1231", "730", "100", "1,100", "課税", ""}}, "0", "0"},
           Case{"posting to 280 whole", {{"1231", "280", "100", "5,000", "非課税", ""}}, "5,000", "0"},
           Case{"posting to 280 taxable too", {{"1231", "280", "100", "1,100", "課税", ""}}, "1,200", "0"},
           Case{"posting to 430 whole", {{"1231", "100", "430", "5,000", "", ""}}, "0", "5,000"},
           Case{"taxable posting to 430", {{"1231", "100", "430", "1,100", "", "課税"}}, "-100", "1,100"},
       }) {
    SCOPED_TRACE(c.name);
    Compute("10", c.lines);
    EXPECT_EQ(Left(19), c.inputTax);
    EXPECT_EQ(Right(4), c.outputTax);
  }
}

// Kept as it is: a taxable side on a row that is not split counts its tax
// part twice, in full in its own row and once more in 仮払消費税.
TEST_F(TaxedBalanceSheet, ATaxableSideOnAPlainRowCountsItsTaxTwice) {
  Compute("10", {{"1231", "100", "620", "1,100", "課税", "不課税"}});
  EXPECT_EQ(Left(1), "1,100");
  EXPECT_EQ(Left(19), "100");
  EXPECT_EQ(Left(25), "1,200");
  EXPECT_EQ(Right(25), "1,100");
}

TEST_F(TaxedBalanceSheet, OpeningBalancesOfTheComputedRowsAreNeverRead) {
  SetOpening(Book::Taxed, kAssets, 19, "999");
  SetOpening(Book::Taxed, kLiabilities, 4, "999");
  SetOpening(Book::Taxed, kLiabilities, 24, "999");
  Compute("10", {});
  EXPECT_EQ(Left(19), "0");
  EXPECT_EQ(Right(4), "0");
  EXPECT_EQ(Right(24), "0");
}

TEST_F(TaxedBalanceSheet, ARateFileItCannotUseChangesNothing) {
  WriteRate("10");
  ComputePL(Book::Taxed);
  for (const char* rate : {"", "8%", "-100"}) {
    SCOPED_TRACE(rate);
    WriteRate(rate);
    const auto before = AllCells(Sheet(Book::Taxed));
    const std::size_t messages = desktop.Messages().size();
    ComputeSheet(Book::Taxed);
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, testing::kRateNotSetText);
    EXPECT_EQ(AllCells(Sheet(Book::Taxed)), before);
  }
  std::filesystem::remove(data.Path("data03zei.txt"));
  ComputeSheet(Book::Taxed);
  EXPECT_EQ(Right(24), "");
}

}  // namespace
}  // namespace ledgerdesk
