#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shell/form13.h"
#include "shell/form19.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/monthly/monthly_balance_sheet_fixture.h"
#include "support/both_books.h"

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

class MonthlyBalanceSheet : public testing::MonthlyBalanceSheetTest,
                            public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  void SetUp() override {
    WriteRate("10");
    // A fresh account table leaves most openings empty; 事業主貸 and
    // 事業主借 hold the screen's preset "0", which no month reads.
    SetOpening(book(), kAssets, 1, "50,000");
    SetOpening(book(), kAssets, 2, "1,000,000");
    SetOpening(book(), kAssets, 11, "10000000");
    SetOpening(book(), kAssets, 24, "999");
    SetOpening(book(), kLiabilities, 1, "8,000,000");
    SetOpening(book(), kLiabilities, 22, "999");
    SetOpening(book(), kLiabilities, 23, "3,050,000");
    SaveAccountFiles(book());
    PrepareMonthly(book());
  }
  void Month(int month, const std::string& income) {
    HandOver(book(), month, income);
    PressMonth(book(), month);
  }
};

// A small year: rent in January and June, a cash withdrawal on January's
// last day, a repayment on 1 February, drawings on June's last day, a repair
// in July, the owner's money and a building addition on the year's last day.
const std::vector<JournalLine> kSmallYear = {
    {"115", "110", "700", "300,000", "不課税", "不課税"},
    {"131", "100", "110", "20,000", "不課税", "不課税"},
    {"201", "400", "110", "100,000", "不課税", "不課税"},
    {"615", "110", "700", "300,000", "不課税", "不課税"},
    {"630", "330", "110", "50,000", "不課税", "不課税"},
    {"701", "760", "100", "5,000", "不課税", "不課税"},
    {"1231", "110", "610", "10,000", "不課税", "不課税"},
    {"1231", "200", "110", "200,000", "不課税", "不課税"},
};

TEST_P(MonthlyBalanceSheet, AnEmptyJournalShowsTheOpeningBalancesAndTheHandedOverIncome) {
  Month(3, "-12,000");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(MonthlyBalances(book(), true),
            Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {25, "11,050,000"}}));
  EXPECT_EQ(MonthlyBalances(book(), false),
            Side({{1, "8,000,000"}, {23, "3,050,000"}, {24, "-12,000"}, {25, "11,038,000"}}));
}

TEST_P(MonthlyBalanceSheet, EachMonthIsTheOpeningPlusTheMovementsUpToItsLastDay) {
  PostAll(book(), kSmallYear);
  struct Expected {
    int month;
    const char* income;
    Amounts left;
    Amounts right;
  };
  const std::vector<Expected> months = {
      {1, "300,000",
       Side({{1, "70,000"}, {2, "1,280,000"}, {11, "10,000,000"}, {25, "11,350,000"}}),
       Side({{1, "8,000,000"}, {23, "3,050,000"}, {24, "300,000"}, {25, "11,350,000"}})},
      {6, "600,000",
       Side({{1, "70,000"}, {2, "1,430,000"}, {11, "10,000,000"}, {24, "50,000"},
             {25, "11,550,000"}}),
       Side({{1, "7,900,000"}, {23, "3,050,000"}, {24, "600,000"}, {25, "11,550,000"}})},
      {12, "595,000",
       Side({{1, "65,000"}, {2, "1,240,000"}, {11, "10,200,000"}, {24, "50,000"},
             {25, "11,555,000"}}),
       Side({{1, "7,900,000"}, {22, "10,000"}, {23, "3,050,000"}, {24, "595,000"},
             {25, "11,555,000"}})},
  };
  for (const Expected& e : months) {
    SCOPED_TRACE(e.month);
    Month(e.month, e.income);
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(MonthlyBalances(book(), true), e.left);
    EXPECT_EQ(MonthlyBalances(book(), false), e.right);
  }
  // Pressed again, the same sheet; another month replaces all of it.
  const auto december = AllCells(MonthlySheet(book()));
  PressMonth(book(), 12);
  EXPECT_EQ(AllCells(MonthlySheet(book())), december);
  PressMonth(book(), 1);
  EXPECT_EQ(MonthlyBalances(book(), true), months[0].left);
  EXPECT_EQ(MonthlyBalances(book(), false), months[0].right);
}

TEST_P(MonthlyBalanceSheet, FollowsTheWorkedExamples) {
  struct Case {
    const char* name;
    JournalLine line;
    int month;
    std::vector<std::pair<int, const char*>> left;  // rows that differ from the openings
    std::vector<std::pair<int, const char*>> right;
  };
  const std::vector<Case> cases = {
      {"after the cut-off", {"201", "100", "400", "10,000", "不課税", "不課税"}, 1, {}, {}},
      {"the next month", {"201", "100", "400", "10,000", "不課税", "不課税"}, 2,
       {{1, "60,000"}, {25, "11,060,000"}}, {{1, "8,010,000"}, {25, "11,060,000"}}},
      {"on the cut-off", {"131", "100", "400", "10,000", "不課税", "不課税"}, 1,
       {{1, "60,000"}, {25, "11,060,000"}}, {{1, "8,010,000"}, {25, "11,060,000"}}},
      {"February ends on 229", {"229", "100", "400", "10,000", "不課税", "不課税"}, 2,
       {{1, "60,000"}, {25, "11,060,000"}}, {{1, "8,010,000"}, {25, "11,060,000"}}},
      {"year to date", {"110", "100", "400", "10,000", "不課税", "不課税"}, 11,
       {{1, "60,000"}, {25, "11,060,000"}}, {{1, "8,010,000"}, {25, "11,060,000"}}},
      {"same code both sides", {"110", "330", "330", "10,000", "不課税", "不課税"}, 1, {}, {}},
      {"code written otherwise", {"110", "0100", " 400", "10,000", "不課税", "不課税"}, 1, {}, {}},
      {"more paid than owed", {"110", "410", "100", "20,000", "不課税", "不課税"}, 1,
       {{1, "30,000"}, {25, "11,030,000"}}, {{2, "-20,000"}, {25, "11,030,000"}}},
      {"drawings", {"110", "330", "110", "12,000", "不課税", "不課税"}, 1,
       {{2, "988,000"}, {24, "12,000"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal(book()).Clear();
    Post(book(), 1, c.line);
    Month(c.month, "0");
    EXPECT_TRUE(desktop.Messages().empty());
    Amounts left = Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {25, "11,050,000"}});
    Amounts right = Side({{1, "8,000,000"}, {23, "3,050,000"}, {25, "11,050,000"}});
    for (const auto& [row, text] : c.left) left[static_cast<std::size_t>(row - 1)] = text;
    for (const auto& [row, text] : c.right) right[static_cast<std::size_t>(row - 1)] = text;
    EXPECT_EQ(MonthlyBalances(book(), true), left);
    EXPECT_EQ(MonthlyBalances(book(), false), right);
  }
}

// The opening balances are read by row from the account screen as they stand
// (unsaved edits too); a fraction is rounded once, after the movements.
TEST_P(MonthlyBalanceSheet, ReadsOpeningBalancesLiveAndRoundsAFractionOnceAfterTheMovements) {
  SetOpening(book(), kAssets, 3, "1500");
  SetOpening(book(), kAssets, 4, "1,500");
  SetOpening(book(), kAssets, 5, "100.5");
  SetOpening(book(), kAssets, 6, "101.5");
  SetOpening(book(), kAssets, 7, "100.5");
  Post(book(), 1, {"110", "160", "100", "1", "不課税", "不課税"});  // row 7 moves by one yen
  Month(1, "0");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(LeftCell(book(), 3), "1,500");
  EXPECT_EQ(LeftCell(book(), 4), "1,500");
  EXPECT_EQ(LeftCell(book(), 5), "100");
  EXPECT_EQ(LeftCell(book(), 6), "102");
  EXPECT_EQ(LeftCell(book(), 7), "102");  // 101.5 to the even neighbour
}

TEST_P(MonthlyBalanceSheet, TheIncomeRowIsTheHandedOverTextCountedInTheTotal) {
  Post(book(), 1, {"110", "100", "700", "1,000", "不課税", "不課税"});
  HandOver(book(), 4, "1,234,567");
  HandOver(book(), 5, "-80");
  PressMonth(book(), 4);
  EXPECT_EQ(RightCell(book(), 24), "1,234,567");
  EXPECT_EQ(RightCell(book(), 25), "12,284,567");
  // A slot keeps what was handed over even after the journal changed: the
  // account rows take the new line, the income row does not, and the sheet
  // is shown as computed, unbalanced, without a word.
  Post(book(), 2, {"120", "100", "700", "5,000", "不課税", "不課税"});
  PressMonth(book(), 5);
  EXPECT_EQ(RightCell(book(), 24), "-80");
  EXPECT_EQ(LeftCell(book(), 25), "11,056,000");
  EXPECT_EQ(RightCell(book(), 25), "11,049,920");
  EXPECT_TRUE(desktop.Messages().empty());
}

// December on the same journal gives the annual balance sheet, the income
// handed over being the annual profit and loss's line 21.
TEST_P(MonthlyBalanceSheet, DecemberEqualsTheAnnualBalanceSheet) {
  std::vector<JournalLine> lines = kSmallYear;
  lines.push_back({"310", "110", "700", "110,000", "不課税", "課税"});
  lines.push_back({"415", "760", "100", "33,000", "課税", "不課税"});
  lines.push_back({"520", "210", "110", "550,000", "課税", "不課税"});
  lines.push_back({"1231", "280", "110", "4,000", "不課税", "不課税"});
  lines.push_back({"1231", "110", "430", "7,000", "不課税", "不課税"});
  lines.push_back({"1231", "430", "280", "1,500", "課税", "不課税"});
  PostAll(book(), lines);
  PrepareAnnual(book());
  ComputePL(book());
  ComputeSheet(book());
  ASSERT_TRUE(desktop.Messages().empty());
  Month(12, PL(book()).TextMatrix(21, PLAmount(book())));
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(MonthlyBalances(book(), true), Balances(book(), true));
  EXPECT_EQ(MonthlyBalances(book(), false), Balances(book(), false));
}

// ---------------------------------------------------------------------------
// Mends.

TEST_P(MonthlyBalanceSheet, AMonthNeverHandedOverIsRefusedAndChangesNothing) {
  PostAll(book(), kSmallYear);
  Month(1, "300,000");
  const auto january = AllCells(MonthlySheet(book()));
  for (int month = 2; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const std::size_t before = desktop.Messages().size();
    PressMonth(book(), month);
    ASSERT_EQ(desktop.Messages().size(), before + 1);
    EXPECT_EQ(desktop.Messages().back().text,
              "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(AllCells(MonthlySheet(book())), january);
  }
  for (const std::string& cell : AllCells(MonthlySheet(book()))) {
    EXPECT_EQ(cell.rfind("Label", 0), std::string::npos) << cell;
  }
}

TEST_P(MonthlyBalanceSheet, AnInputItCannotUseChangesNothing) {
  PostAll(book(), kSmallYear);
  Month(1, "300,000");
  const auto january = AllCells(MonthlySheet(book()));
  HandOver(book(), 6, "600,000");
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"opening not a number", [&] { SetOpening(book(), kLiabilities, 23, "7.450.000"); }},
      {"counted date not a number",
       [&] { Post(book(), 20, {"6/1", "100", "700", "1", "不課税", "不課税"}); }},
      {"counted date empty",
       [&] { Post(book(), 20, {"", "100", "700", "1", "不課税", "不課税"}); }},
      {"counted amount not a number",
       [&] { Post(book(), 20, {"601", "100", "700", "abc", "不課税", "不課税"}); }},
      {"balance beyond 32 bits",
       [&] { Post(book(), 20, {"601", "100", "700", "2,147,483,000", "不課税", "不課税"}); }},
      {"income not a number", [&] { HandOver(book(), 6, ""); }},
  };
  for (const auto& [name, breakIt] : cases) {
    SCOPED_TRACE(name);
    breakIt();
    const std::size_t before = desktop.Messages().size();
    PressMonth(book(), 6);
    ASSERT_EQ(desktop.Messages().size(), before + 1);
    EXPECT_EQ(desktop.Messages().back().text,
              "エラーが発生しました。入力を間違えている可能性があります");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(AllCells(MonthlySheet(book())), january);
    // Mended again, the month computes.
    SetOpening(book(), kLiabilities, 23, "3,050,000");
    Journal(book()).setTextMatrix(20, PartsOf(book()).journal.entryDate, "");
    for (int col = 0; col < Journal(book()).Cols(); ++col) Journal(book()).setTextMatrix(20, col, "");
    HandOver(book(), 6, "600,000");
    const std::size_t mended = desktop.Messages().size();
    PressMonth(book(), 6);
    EXPECT_EQ(desktop.Messages().size(), mended);
    EXPECT_EQ(LeftCell(book(), 2), "1,430,000");
    PressMonth(book(), 1);
  }
}

// A line that no row counts is never read, whatever its cells hold; a date
// such as 40000 is later than every month's end.
TEST_P(MonthlyBalanceSheet, UncountedLinesAndLateDatesBreakNothing) {
  Post(book(), 1, {"40000", "100", "400", "10,000", "不課税", "不課税"});
  Post(book(), 2, {"abc", "990", "980", "xyz", "不課税", "不課税"});
  Month(12, "0");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(LeftCell(book(), 1), "50,000");
  EXPECT_EQ(RightCell(book(), 1), "8,000,000");
}

// A statement row whose code cell is empty matches no journal line, not
// even one whose own code is empty.
TEST_P(MonthlyBalanceSheet, AnEmptyStatementCodeMatchesNoJournalLine) {
  MonthlySheet(book()).setTextMatrix(3, 0, "");
  Post(book(), 1, {"110", "", "400", "5,000", "不課税", "不課税"});
  Month(1, "0");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(LeftCell(book(), 3), "0");
  EXPECT_EQ(RightCell(book(), 1), "8,005,000");
}

TEST_P(MonthlyBalanceSheet, MenuShowsTheBookMenuAndKeepsTheSheet) {
  Month(1, "0");
  const auto sheet = AllCells(MonthlySheet(book()));
  Form& screen = MonthlySheetScreen(book());
  screen.Show();
  if (book() == Book::Plain) {
    app.screen<Form12>().Command1.Click();
    EXPECT_TRUE(app.screen<Form13>().Visible());
  } else {
    app.screen<Form30>().Command1.Click();
    EXPECT_TRUE(app.screen<Form19>().Visible());
  }
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(AllCells(MonthlySheet(book())), sheet);
}

INSTANTIATE_TEST_SUITE_P(Books, MonthlyBalanceSheet, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& test) {
                           return testing::BookNameOf(test.param);
                         });

}  // namespace
}  // namespace ledgerdesk
