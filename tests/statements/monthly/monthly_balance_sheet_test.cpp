#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/monthly/monthly_balance_sheet_fixture.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/statement_parts.h"
#include "support/both_books.h"
#include "support/plain_values.h"
#include "support/state_book.h"

namespace ledgerdesk {
namespace {
namespace monthly_balance_sheet_test {

using testing::JournalLine;
using Amounts = std::vector<std::string>;

// A side's rows 1-25 with `filled` set and every other row "0".
Amounts Side(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(25, "0");
  for (const auto& [row, text] : filled) amounts[static_cast<std::size_t>(row - 1)] = text;
  return amounts;
}

constexpr AccountTable kAssets = AccountTable::BalanceSheetLeft;
constexpr AccountTable kLiabilities = AccountTable::BalanceSheetRight;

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

RateReader TenPercentIfTaxed(Book book) {
  return PartsOf(book).keepsTax ? testing::RateFile("10") : testing::NoRate();
}

// Both balance columns of a sheet, rows 1-25.
struct MonthSides {
  Amounts left, right;
};

MonthSides SidesOf(Book book, const CellTexts& cells, const BalanceSheetStatementLayout& layout) {
  static_cast<void>(book);
  return {testing::ColumnOf(cells, layout.left.amount, kTotalsRow),
          testing::ColumnOf(cells, layout.right.amount, kTotalsRow)};
}

// The month-end balance sheet's figures, both books: a book's state with a
// fresh account table's openings (most empty; 事業主貸 and 事業主借 hold the
// screen's preset "0", which no month reads) and the month's income handed
// over.
class MonthlyBalanceSheetFigures : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }
  explicit MonthlyBalanceSheetFigures(std::vector<JournalLine> lines = {})
      : state_(GetParam(), lines) {
    state_.SetOpening(kAssets, 1, "50,000");
    state_.SetOpening(kAssets, 2, "1,000,000");
    state_.SetOpening(kAssets, 11, "10000000");
    state_.SetOpening(kAssets, 24, "999");
    state_.SetOpening(kLiabilities, 1, "8,000,000");
    state_.SetOpening(kLiabilities, 22, "999");
    state_.SetOpening(kLiabilities, 23, "3,050,000");
  }
  void Post(int row, const JournalLine& line) {
    testing::PostLine(state_.state.journal, book(), row, line);
  }
  void HandOver(int month, const std::string& income) {
    state_.state.monthIncomes.Set(state_.state.monthIncomes.Get().With(month, income));
  }
  MonthSides Month(int month, const std::string& income,
                   const BalanceSheetTexts& codes = testing::DefaultSheetCodes()) {
    HandOver(month, income);
    return Press(month, codes);
  }
  MonthSides Press(int month, const BalanceSheetTexts& codes = testing::DefaultSheetCodes()) {
    const Answer<CellTexts> cells =
        MonthlyBalanceSheetCells(state_.state, codes, month, TenPercentIfTaxed(book()));
    if (!cells.IsDone()) {
      ADD_FAILURE() << cells.Words();
      // Whole sides, so that the test's rows can still be read.
      return {Amounts(kTotalsRow, "(refused)"), Amounts(kTotalsRow, "(refused)")};
    }
    return SidesOf(book(), *cells, StatementPartsOf(book()).monthlyBalanceSheet);
  }

  testing::StateBook state_;
};

TEST_P(MonthlyBalanceSheetFigures, AnEmptyJournalShowsTheOpeningBalancesAndTheHandedOverIncome) {
  const MonthSides sheet = Month(3, "-12,000");
  EXPECT_EQ(sheet.left,
            Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {25, "11,050,000"}}));
  EXPECT_EQ(sheet.right,
            Side({{1, "8,000,000"}, {23, "3,050,000"}, {24, "-12,000"}, {25, "11,038,000"}}));
}

TEST_P(MonthlyBalanceSheetFigures, EachMonthIsTheOpeningPlusTheMovementsUpToItsLastDay) {
  testing::PostLines(state_.state.journal, book(), kSmallYear);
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
    const MonthSides sheet = Month(e.month, e.income);
    EXPECT_EQ(sheet.left, e.left);
    EXPECT_EQ(sheet.right, e.right);
  }
}

TEST_P(MonthlyBalanceSheetFigures, FollowsTheWorkedExamples) {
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
    Post(1, c.line);
    const MonthSides sheet = Month(c.month, "0");
    Amounts left = Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {25, "11,050,000"}});
    Amounts right = Side({{1, "8,000,000"}, {23, "3,050,000"}, {25, "11,050,000"}});
    for (const auto& [row, text] : c.left) left[static_cast<std::size_t>(row - 1)] = text;
    for (const auto& [row, text] : c.right) right[static_cast<std::size_t>(row - 1)] = text;
    EXPECT_EQ(sheet.left, left);
    EXPECT_EQ(sheet.right, right);
  }
}

// The opening balances are read by row from the book's state as they stand
// (an account screen's unsaved edits too); a fraction is rounded once,
// after the movements.
TEST_P(MonthlyBalanceSheetFigures, ReadsOpeningBalancesLiveAndRoundsAFractionOnceAfterTheMovements) {
  state_.SetOpening(kAssets, 3, "1500");
  state_.SetOpening(kAssets, 4, "1,500");
  state_.SetOpening(kAssets, 5, "100.5");
  state_.SetOpening(kAssets, 6, "101.5");
  state_.SetOpening(kAssets, 7, "100.5");
  Post(1, {"110", "160", "100", "1", "不課税", "不課税"});  // row 7 moves by one yen
  const Amounts left = Month(1, "0").left;
  EXPECT_EQ(left[2], "1,500");
  EXPECT_EQ(left[3], "1,500");
  EXPECT_EQ(left[4], "100");
  EXPECT_EQ(left[5], "102");
  EXPECT_EQ(left[6], "102");  // 101.5 to the even neighbour
}

TEST_P(MonthlyBalanceSheetFigures, TheIncomeRowIsTheHandedOverTextCountedInTheTotal) {
  Post(1, {"110", "100", "700", "1,000", "不課税", "不課税"});
  HandOver(4, "1,234,567");
  HandOver(5, "-80");
  const MonthSides april = Press(4);
  EXPECT_EQ(april.right[23], "1,234,567");
  EXPECT_EQ(april.right[24], "12,284,567");
  // A month keeps what was handed over even after the journal changed: the
  // account rows take the new line, the income row does not, and the sheet
  // is computed unbalanced, without a word.
  Post(2, {"120", "100", "700", "5,000", "不課税", "不課税"});
  const MonthSides may = Press(5);
  EXPECT_EQ(may.right[23], "-80");
  EXPECT_EQ(may.left[24], "11,056,000");
  EXPECT_EQ(may.right[24], "11,049,920");
}

// December on the same journal gives the annual balance sheet, the income
// handed over being the annual profit and loss's line 21.
TEST_P(MonthlyBalanceSheetFigures, DecemberEqualsTheAnnualBalanceSheet) {
  std::vector<JournalLine> lines = kSmallYear;
  lines.push_back({"310", "110", "700", "110,000", "不課税", "課税"});
  lines.push_back({"415", "760", "100", "33,000", "課税", "不課税"});
  lines.push_back({"520", "210", "110", "550,000", "課税", "不課税"});
  lines.push_back({"1231", "280", "110", "4,000", "不課税", "不課税"});
  lines.push_back({"1231", "110", "430", "7,000", "不課税", "不課税"});
  lines.push_back({"1231", "430", "280", "1,500", "課税", "不課税"});
  testing::PostLines(state_.state.journal, book(), lines);
  const StatementParts& parts = StatementPartsOf(book());
  ASSERT_TRUE(PressAnnualPL(state_.state, state_.statements, TenPercentIfTaxed(book())).IsDone());
  const Answer<CellTexts> annual = AnnualBalanceSheetCells(
      state_.state, testing::DefaultSheetCodes(), TenPercentIfTaxed(book()));
  ASSERT_TRUE(annual.IsDone());
  const MonthSides year = SidesOf(book(), *annual, parts.annualBalanceSheet);
  const MonthSides december = Month(12, state_.state.annualIncome.Get());
  EXPECT_EQ(december.left, year.left);
  EXPECT_EQ(december.right, year.right);
}

// A line that no row counts is never read, whatever its cells hold; a date
// such as 40000 is later than every month's end.
TEST_P(MonthlyBalanceSheetFigures, UncountedLinesAndLateDatesBreakNothing) {
  Post(1, {"40000", "100", "400", "10,000", "不課税", "不課税"});
  Post(2, {"abc", "990", "980", "xyz", "不課税", "不課税"});
  const MonthSides sheet = Month(12, "0");
  EXPECT_EQ(sheet.left[0], "50,000");
  EXPECT_EQ(sheet.right[0], "8,000,000");
}

// A statement row whose code cell is empty matches no journal line, not
// even one whose own code is empty.
TEST_P(MonthlyBalanceSheetFigures, AnEmptyStatementCodeMatchesNoJournalLine) {
  BalanceSheetTexts codes = testing::DefaultSheetCodes();
  codes.assets[2] = "";
  Post(1, {"110", "", "400", "5,000", "不課税", "不課税"});
  const MonthSides sheet = Month(1, "0", codes);
  EXPECT_EQ(sheet.left[2], "0");
  EXPECT_EQ(sheet.right[0], "8,005,000");
}

INSTANTIATE_TEST_SUITE_P(Books, MonthlyBalanceSheetFigures, testing::kBothBooks,
                         testing::BookName);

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

// The screen's own duty: a press writes the whole sheet, the same again for
// the same month, another month's over all of it.
TEST_P(MonthlyBalanceSheet, APressWritesTheWholeSheet) {
  PostAll(book(), kSmallYear);
  Month(1, "300,000");
  const auto january = AllCells(MonthlySheet(book()));
  Month(12, "595,000");
  const auto december = AllCells(MonthlySheet(book()));
  PressMonth(book(), 12);
  EXPECT_EQ(AllCells(MonthlySheet(book())), december);
  PressMonth(book(), 1);
  EXPECT_EQ(AllCells(MonthlySheet(book())), january);
  EXPECT_TRUE(desktop.Messages().empty());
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

}  // namespace monthly_balance_sheet_test
}  // namespace
}  // namespace ledgerdesk
