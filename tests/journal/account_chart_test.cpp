/*
 * Tests the account chart each book builds from its account tables: fixed names, names read live
 * from user-editable cells, the two sides of code 330, codes outside the chart, how typed text
 * becomes a code, and where the taxed book takes a tax class from. The fixture opens the four
 * account screens and keeps their grids beside one chart per book. Tests write into those grids
 * and then ask the charts, so a new value must show at the next call with no rebuilding. A second
 * fixture builds a chart before any screen exists and checks that none is created.
 */
#include "books/account_chart.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/book_reading.h"
#include "books/book_parts.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::AppTest;

constexpr auto D = JournalSide::Debit;
constexpr auto C = JournalSide::Credit;

class AccountChartTest : public AppTest {
 protected:
  // The four grids are the ones the set-up screens show. The charts below are built after them and
  // must see every later edit to these grids.
  Grid& plainBalances = app.screen<Form6>().MSFlexGrid1;
  Grid& plainPL = app.screen<Form7>().MSFlexGrid1;
  Grid& taxedBalances = app.screen<Form20>().MSFlexGrid1;
  Grid& taxedPL = app.screen<Form21>().MSFlexGrid1;
  AccountChart plain = AccountChartOf(app, Book::Plain);
  AccountChart taxed = AccountChartOf(app, Book::Taxed);
};

// Each fixed name must match on both sides of both books. Codes 280 and 430 have fixed names only
// in the taxed book; in the plain book they are user-named, as the next test shows.
TEST_F(AccountChartTest, FixedNamesAreTheChartsOwnInBothBooks) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {{100, "現金"},           {150, "未収賃貸料"},   {200, "建物"},
               {210, "建物附属設備"},   {230, "船舶"},         {250, "土地"},
               {270, "公共施設負担金"}, {420, "保証金・敷金"}, {610, "事業主借"},
               {620, "元入金"},         {700, "賃貸料"},       {710, "礼金・権利金等"},
               {800, "給料賃金"},       {860, "その他の経費"}, {890, "専従者給与"}};
  for (const auto& c : cases) {
    for (JournalSide side : {D, C}) {
      EXPECT_EQ(plain.Name(c.code, side), c.name) << c.code;
      EXPECT_EQ(taxed.Name(c.code, side), c.name) << c.code;
    }
  }
  EXPECT_EQ(taxed.Name(280, D), "仮払消費税");
  EXPECT_EQ(taxed.Name(280, C), "仮払消費税");
  EXPECT_EQ(taxed.Name(430, D), "仮受消費税");
  EXPECT_EQ(taxed.Name(430, C), "仮受消費税");
}

// Each case names the grid cell that holds one code's name. For example, plain 430 sits at row 4,
// column 4, while taxed 440 sits at row 5, column 5, because the right-hand name column differs
// between the books.
TEST_F(AccountChartTest, UserNamedAccountsReadTheTablesAsTheyStandNow) {
  // Unnamed accounts give the empty text, not "no name".
  EXPECT_EQ(plain.Name(280, D), "");
  EXPECT_EQ(taxed.Name(290, C), "");

  struct Case {
    Grid* grid;
    int row, col;
    const AccountChart* chart;
    int code;
  } cases[] = {
      {&plainBalances, 19, 1, &plain, 280}, {&plainBalances, 23, 1, &plain, 320},
      {&plainBalances, 4, 4, &plain, 430},  {&plainBalances, 5, 4, &plain, 440},
      {&plainBalances, 21, 4, &plain, 600}, {&plainPL, 3, 1, &plain, 720},
      {&plainPL, 12, 1, &plain, 810},       {&plainPL, 16, 1, &plain, 850},
      {&taxedBalances, 20, 1, &taxed, 290}, {&taxedBalances, 23, 1, &taxed, 320},
      {&taxedBalances, 5, 5, &taxed, 440},  {&taxedBalances, 21, 5, &taxed, 600},
      {&taxedPL, 3, 1, &taxed, 720},        {&taxedPL, 14, 1, &taxed, 830},
  };
  for (const auto& c : cases) {
    c.grid->setTextMatrix(c.row, c.col, "口座" + std::to_string(c.code));
    EXPECT_EQ(c.chart->Name(c.code, D), "口座" + std::to_string(c.code));
    EXPECT_EQ(c.chart->Name(c.code, C), "口座" + std::to_string(c.code));
    // A later rename counts at once.
    c.grid->setTextMatrix(c.row, c.col, "改名");
    // Renaming the same cell right away proves the chart reads the cell at each call rather than
    // keeping a copy.
    EXPECT_EQ(c.chart->Name(c.code, D), "改名") << c.code;
  }
  // The taxed book's 280 and 430 never read the table.
  taxedBalances.setTextMatrix(19, 1, "使わない");
  taxedBalances.setTextMatrix(4, 5, "使わない");
  EXPECT_EQ(taxed.Name(280, D), "仮払消費税");
  EXPECT_EQ(taxed.Name(430, C), "仮受消費税");
}

// Code 330 has a fixed debit name, but its credit name comes from row 24, column 1 of the balances
// grid in both books. Changing that cell moves only the credit side.
TEST_F(AccountChartTest, OwnerDrawingsNamesItsDebitSideAndReadsRow24ForItsCredit) {
  EXPECT_EQ(plain.Name(330, D), "事業主貸");
  EXPECT_EQ(plain.Name(330, C), plainBalances.TextMatrix(24, 1));
  EXPECT_EQ(plain.Name(330, C), "事業主貸");  // the table's preset
  plainBalances.setTextMatrix(24, 1, "他の名");
  taxedBalances.setTextMatrix(24, 1, "他の名");
  for (const AccountChart* chart : {&plain, &taxed}) {
    EXPECT_EQ(chart->Name(330, D), "事業主貸");
    EXPECT_EQ(chart->Name(330, C), "他の名");
  }
}

TEST_F(AccountChartTest, CodesOutsideTheChartHaveNoName) {
  for (int code : {0, -100, 90, 105, 335, 340, 390, 630, 640, 690, 730, 870, 880, 900, 930, 999,
                   32767}) {
    for (JournalSide side : {D, C}) {
      EXPECT_EQ(plain.Name(code, side), std::nullopt) << code;
      EXPECT_EQ(taxed.Name(code, side), std::nullopt) << code;
    }
  }
  // The chart's code list must hold exactly 64 codes, summed by group.
  EXPECT_EQ(AccountChart::Codes().size(), 24u + 23u + 3u + 13u + 1u);
}

// ExactCode takes text whose value is a whole number, even with zeros, commas, spaces or ".0"
// around it. Values with a fraction, such as "100.4" and "100.5", give no code rather than being
// rounded. Empty text, letters and full-width digits also give none.
TEST(AccountChartCode, TheChartIsSearchedWithTheTypedValueUnrounded) {
  struct Case {
    const char* text;
    std::optional<int> code;
  } cases[] = {{"100", 100},        {"100.0", 100}, {"0100", 100},         {" 100 ", 100},
               {"1,000", 1000},     {"-10", -10},   {"100.4", std::nullopt}, {"100.5", std::nullopt},
               {"", std::nullopt},  {"abc", std::nullopt}, {"１００", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(AccountChart::ExactCode(c.text), c.code) << c.text;
}

// Every class cell of the taxed tables is marked with where it stands, so the
// answer shows which cell decided.
TEST_F(AccountChartTest, TaxedClassComesFromTheAccountTableExceptWhereTheUserChooses) {
  // Rows 1 to 24 are marked in three columns: column 2 (L) and column 6 (R) of the balances grid,
  // and column 2 (P) of the profit-and-loss grid. The marks let each expected value name its
  // source cell; for example, 200 credit reads "L11".
  for (int row = 1; row <= 24; ++row) {
    taxedBalances.setTextMatrix(row, 2, "L" + std::to_string(row));
    taxedBalances.setTextMatrix(row, 6, "R" + std::to_string(row));
    taxedPL.setTextMatrix(row, 2, "P" + std::to_string(row));
  }
  struct Case {
    int code;
    JournalSide side;
    std::optional<std::string> cell;
  } cases[] = {
      {100, D, "L1"},  {100, C, "L1"},  {190, D, "L10"}, {190, C, "L10"}, {200, D, std::nullopt},
      {200, C, "L11"}, {210, D, std::nullopt}, {240, D, std::nullopt}, {240, C, "L15"},
      {250, D, "L16"}, {280, D, "L19"}, {290, C, "L20"}, {330, D, "L24"},
      {330, C, "L24"}, {400, D, "R1"},  {430, C, "R4"},  {470, C, "R8"},
      {620, D, "R23"}, {700, D, "P1"},  {710, D, "P2"},  {710, C, "P2"},  {720, D, std::nullopt},
      {720, C, "P3"},  {740, D, "P5"},  {810, D, "P12"}, {860, C, "P17"},
      {890, D, "P20"}, {340, D, std::nullopt}, {340, C, std::nullopt}, {630, C, std::nullopt},
      {730, D, std::nullopt}, {870, C, std::nullopt}, {880, D, std::nullopt},
      {900, C, std::nullopt}, {105, D, std::nullopt},
  };
  // std::nullopt means the user picks the class. For example, 200 debit and 720 debit are left
  // open, while their credit sides read L11 and P3.
  for (const auto& c : cases) {
    EXPECT_EQ(taxed.TaxClass(c.code, c.side), c.cell)
        << c.code << (c.side == D ? " debit" : " credit");
    // The plain book has no tax classes, so every code on both sides must give none.
    EXPECT_EQ(plain.TaxClass(c.code, c.side), std::nullopt) << c.code;
  }
}

}  // namespace
}  // namespace ledgerdesk

namespace ledgerdesk {
namespace {

// The chart reads the book's account tables, which the account screens only
// show: reading it creates no screen, and what it reads is what the account
// screen shows once it is opened.
class ChartOfAFreshApp : public AppTest {};

// The name is written straight into the book's table before any screen exists. The chart must see
// it without creating a screen, and Form7, opened afterwards, must show the same cell.
TEST_F(ChartOfAFreshApp, ReadingItCreatesNoScreen) {
  const PLAccountLayout& layout = PartsOf(Book::Plain).plAccounts;
  app.book(Book::Plain).tables.plAccounts.setTextMatrix(12, layout.name, "駐車場管理費");

  const AccountChart chart = AccountChartOf(app, Book::Plain);
  EXPECT_EQ(chart.Name(100, JournalSide::Debit), "現金");
  EXPECT_EQ(chart.Name(810, JournalSide::Debit), "駐車場管理費");
  EXPECT_TRUE(app.Screens().empty());

  EXPECT_EQ(app.screen<Form7>().MSFlexGrid1.TextMatrix(12, layout.name), "駐車場管理費");
}

}  // namespace
}  // namespace ledgerdesk
