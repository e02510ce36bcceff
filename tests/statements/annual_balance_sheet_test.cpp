/*
 * Checks the year-end balance sheet of both books, first as figures worked out from a book's state
 * and then as the balance sheet screen shows them. The figure tests build a StateBook, set opening
 * balances, press the annual profit and loss so that its income is handed over, and read both
 * amount columns for rows 1-25, with row 25 holding each side's total. The screen tests go through
 * AnnualStatementTest and check the message of a refused press and that such a press leaves every
 * cell as it was. The last part covers the taxed book's tax rows and its rate file.
 */
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "annual_statement_fixture.h"
#include "common/errors.h"
#include "statements/annual_grids.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/statement_parts.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"
#include "support/state_book.h"

namespace ledgerdesk {
namespace {
namespace annual_balance_sheet_test {

using testing::JournalLine;
using testing::StateBook;
using Amounts = std::vector<std::string>;

// A side's rows 1-25 with `filled` set and every other row "0".
Amounts Side(std::initializer_list<std::pair<int, const char*>> filled) {
  // Row r is index r - 1, and a row given twice keeps the later text.
  Amounts amounts(25, "0");
  for (const auto& [row, text] : filled) amounts[static_cast<std::size_t>(row - 1)] = text;
  return amounts;
}

// Short names for the two opening-balance tables: assets on the sheet's left side and liabilities
// on its right.
constexpr AccountTable kAssets = AccountTable::BalanceSheetLeft;
constexpr AccountTable kLiabilities = AccountTable::BalanceSheetRight;

// Both balance columns of a year-end balance sheet, rows 1-25.
struct Sides {
  Amounts left, right;
};

// The year-end balance sheet of a book's state, pressed after its profit
// and loss as the two screens press them: the profit and loss's income
// handed over, then the sheet of the default codes.
Sides YearEnd(StateBook& book, const RateReader& rate) {
  const BookState& state = book.state;
  const StatementParts& parts = StatementPartsOf(state.book);
  EXPECT_TRUE(PressAnnualPL(book.state, book.statements, rate).IsDone());
  const Answer<CellTexts> sheet =
      AnnualBalanceSheetCells(state, testing::DefaultSheetCodes(), rate);
  if (!sheet.IsDone()) {
    ADD_FAILURE() << sheet.Words();
    // Whole sides, so that the test's rows can still be read.
    return {Amounts(kTotalsRow, "(refused)"), Amounts(kTotalsRow, "(refused)")};
  }
  // Both sides read the first kTotalsRow rows of their amount column, and the tests compare them
  // with 25-row sides.
  return {testing::ColumnOf(*sheet, parts.annualBalanceSheet.left.amount, kTotalsRow),
          testing::ColumnOf(*sheet, parts.annualBalanceSheet.right.amount, kTotalsRow)};
}

RateReader TenPercentIfTaxed(Book book) {
  // The plain book keeps no tax and is handed a reader with no rate; the taxed book reads a rate
  // file holding 10.
  return PartsOf(book).keepsTax ? testing::RateFile("10") : testing::NoRate();
}

// A small landlord's opening balances; the account screen presets "0" in
// 事業主貸 and 事業主借, which the year never reads.
void OpenSmallLandlord(StateBook& book) {
  book.SetOpening(kAssets, 1, "50,000");
  book.SetOpening(kAssets, 2, "1,000,000");
  book.SetOpening(kAssets, 11, "10,000,000");
  // This balance is written without commas yet reads as 5,000,000. The two 999 balances below sit
  // in rows that the year-end sheet shows as 0.
  book.SetOpening(kAssets, 16, "5000000");
  book.SetOpening(kAssets, 24, "999");
  book.SetOpening(kLiabilities, 1, "8,000,000");
  book.SetOpening(kLiabilities, 3, "600,000");
  book.SetOpening(kLiabilities, 22, "999");
  book.SetOpening(kLiabilities, 23, "7,450,000");
}

// The year-end balance sheet's figures, both books.
class AnnualBalanceSheetFigures : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }
  Sides Compute(const std::vector<JournalLine>& lines = {}) {
    // Each call starts from a fresh book. The recorded openings are applied after the landlord's
    // balances, so a row set both ways takes the recorded amount.
    StateBook state(book(), lines);
    OpenSmallLandlord(state);
    for (const auto& [side, row, amount] : openings_) state.SetOpening(side, row, amount);
    return YearEnd(state, TenPercentIfTaxed(book()));
  }
  void SetOpening(AccountTable side, int row, const std::string& amount) {
    openings_.push_back({side, row, amount});
  }

 private:
  std::vector<std::tuple<AccountTable, int, std::string>> openings_;
};

TEST_P(AnnualBalanceSheetFigures, AnEmptyJournalShowsTheOpeningBalancesAndTheIncome) {
  // With no journal lines, each side holds only its openings and a zero income. Left: 50,000 +
  // 1,000,000 + 10,000,000 + 5,000,000 = 16,050,000. Right: 8,000,000 + 600,000 + 7,450,000 =
  // 16,050,000.
  const Sides sheet = Compute();
  EXPECT_EQ(sheet.left, Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"},
                              {16, "5,000,000"}, {25, "16,050,000"}}));
  EXPECT_EQ(sheet.right,
            Side({{1, "8,000,000"}, {3, "600,000"}, {23, "7,450,000"}, {25, "16,050,000"}}));
}

TEST_P(AnnualBalanceSheetFigures, FollowsTheWorkedExamples) {
  struct Case {
    const char* name;
    JournalLine line;
    std::vector<std::pair<int, const char*>> left;
    std::vector<std::pair<int, const char*>> right;
  };
  // Each case starts from the empty-journal sides and overrides only the rows it lists. Borrowing
  // debits 100 (left row 1) and credits 400 (right row 1), giving 50,000 + 50,000 = 100,000 and
  // 8,000,000 + 50,000 = 8,050,000. Rent credited to 700 reaches the sheet only as the income in
  // right row 24. Codes match as exact text, so "0100" and " 100" move nothing.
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
    JournalLine line = c.line;
    // Neither side is taxable, so the taxed book takes no tax part and both books expect the same
    // figures.
    line.debitClass = line.creditClass = "不課税";
    const Sides sheet = Compute({line});
    Amounts left = Side({{1, "50,000"}, {2, "1,000,000"}, {11, "10,000,000"}, {16, "5,000,000"},
                         {25, "16,050,000"}});
    Amounts right = Side({{1, "8,000,000"}, {3, "600,000"}, {23, "7,450,000"}, {25, "16,050,000"}});
    for (const auto& [row, text] : c.left) left[static_cast<std::size_t>(row - 1)] = text;
    for (const auto& [row, text] : c.right) right[static_cast<std::size_t>(row - 1)] = text;
    EXPECT_EQ(sheet.left, left);
    EXPECT_EQ(sheet.right, right);
  }
}

TEST_P(AnnualBalanceSheetFigures, OpeningBalancesAreReadByRowAsWholeYen) {
  // Half yen rounds to the even whole yen, so 12.5 gives 12 and 13.5 gives 14; an empty balance
  // reads as 0.
  SetOpening(kAssets, 3, "1,234");
  SetOpening(kAssets, 4, "12.5");
  SetOpening(kAssets, 5, "13.5");
  SetOpening(kAssets, 6, "");
  const Sides sheet = Compute();
  EXPECT_EQ(sheet.left[2], "1,234");
  EXPECT_EQ(sheet.left[3], "12");
  EXPECT_EQ(sheet.left[4], "14");
  EXPECT_EQ(sheet.left[5], "0");
}

// A figure that cannot be worked out refuses the sheet as a whole.
TEST_P(AnnualBalanceSheetFigures, AnInputItCannotUseIsRefused) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
    std::vector<std::tuple<AccountTable, int, std::string>> openings;
  };
  // A balance with two points is not a number. Adding 2,147,483,647 to cash's 50,000 passes the
  // 32-bit limit. So does the left total once row 3 holds 2,147,000,000 beside the other
  // 16,050,000.
  for (const Case& c : {
           Case{"opening not a number", {}, {{kLiabilities, 23, "7.450.000"}}},
           Case{"amount not a number", {{"1231", "100", "400", "abc", "", ""}}, {}},
           Case{"movement beyond 32 bits", {{"1231", "100", "400", "2,147,483,647", "", ""}}, {}},
           Case{"total beyond 32 bits", {}, {{kAssets, 3, "2,147,000,000"}}},
       }) {
    SCOPED_TRACE(c.name);
    StateBook state(book(), c.lines);
    OpenSmallLandlord(state);
    for (const auto& [side, row, amount] : c.openings) state.SetOpening(side, row, amount);
    // No profit and loss is pressed here, so the income is set to "0" by hand. That leaves the
    // case's own input as the only thing the sheet cannot use.
    state.state.annualIncome.Set("0");
    EXPECT_THROW(AnnualBalanceSheetCells(state.state, testing::DefaultSheetCodes(),
                                         TenPercentIfTaxed(book())),
                 LedgerError);
  }
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualBalanceSheetFigures, testing::kBothBooks,
                         testing::BookName);

// What the balance sheet screen does itself, both books.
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
    // The files are saved and the statements prepared only after every opening is set.
    SaveAccountFiles(book());
    PrepareAnnual(book());
  }
};

TEST_P(AnnualBalanceSheet, CopiesTheIncomeAsItStandsWhateverTheDeduction) {
  // A 120,000 tax expense (740) paid in cash gives an income of -120,000. Choosing deduction 0
  // afterwards does not change what the sheet copies into right row 24.
  Post(book(), 1, {"1231", "740", "100", "120,000", "不課税", "不課税"});
  ComputePL(book());
  ChooseDeduction(book(), 0);
  ComputeSheet(book());
  EXPECT_EQ(Sheet(book()).TextMatrix(24, RightAmount(book())), "-120,000");
  // Both totals drop by the same amount, 16,050,000 - 120,000 = 15,930,000: the left one through
  // cash and the right one through the income.
  EXPECT_EQ(Sheet(book()).TextMatrix(25, RightAmount(book())), "15,930,000");
  EXPECT_EQ(Sheet(book()).TextMatrix(25, LeftAmount(book())), "15,930,000");
  // Pressed twice, the same figures.
  const auto once = AllCells(Sheet(book()));
  ComputeSheet(book());
  EXPECT_EQ(AllCells(Sheet(book())), once);
}

// Asked for before the profit and loss was computed in this visit.
TEST_P(AnnualBalanceSheet, IsRefusedUntilTheProfitAndLossIsComputed) {
  // An empty income and a non-numeric income both count as not yet computed. Each press adds
  // exactly one message and leaves every cell as it was.
  for (const char* income : {"", "abc"}) {
    ShowIncome(book(), income);
    const auto before = AllCells(Sheet(book()));
    const std::size_t messages = desktop.Messages().size();
    ComputeSheet(book());
    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(desktop.Messages().back().text, "必ず、年次損益計算書から始めてください。");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(AllCells(Sheet(book())), before);
  }
}

// The menu's preparation empties line 21, so the income computed in an
// earlier visit is no longer the sheet's to take.
TEST_P(AnnualBalanceSheet, IsRefusedAgainOnceTheMenuPreparesTheStatementsAfresh) {
  ComputePL(book());
  ComputeSheet(book());
  ASSERT_TRUE(desktop.Messages().empty());
  // The first sheet press is accepted with no message; after the fresh preparation, the next press
  // is refused.
  PrepareAnnual(book());
  const auto before = AllCells(Sheet(book()));
  ComputeSheet(book());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages().back().text, "必ず、年次損益計算書から始めてください。");
  EXPECT_EQ(AllCells(Sheet(book())), before);
}

// A sheet that cannot be worked out is told once and writes nothing.
TEST_P(AnnualBalanceSheet, AnInputItCannotUseChangesNothing) {
  ComputePL(book());
  // The bad opening is set after the profit and loss was computed, so only the sheet fails. The
  // marker in row 1 shows that even a cell the sheet would fill is left alone.
  SetOpening(book(), kLiabilities, 23, "7.450.000");
  Sheet(book()).setTextMatrix(1, LeftAmount(book()), "earlier");
  const auto before = AllCells(Sheet(book()));
  ComputeSheet(book());
  ExpectOneInputError();
  EXPECT_EQ(AllCells(Sheet(book())), before);
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualBalanceSheet, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& caseInfo) {
                           return std::string(testing::BookNameOf(caseInfo.param));
                         });

// ---------------------------------------------------------------------------
// The small landlord's year, both halves and totals, in both books. A
// salary to a family employee (890) is posted, so that the income the sheet
// takes (line 21, after it) stands apart from line 19 (before it).

struct LandlordSheetCase {
  Book book;
  std::vector<JournalLine> lines;
  Amounts left, right;
};

// Only the book is printed, so gtest names the case by book rather than dumping the bytes of the
// whole struct.
void PrintTo(const LandlordSheetCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

class LandlordBalanceSheet : public ::testing::TestWithParam<LandlordSheetCase> {};

TEST_P(LandlordBalanceSheet, BothSidesAndTheirTotals) {
  const LandlordSheetCase& c = GetParam();
  StateBook book(c.book, c.lines);
  // Row 16 is written with commas here, and the 999 balances of OpenSmallLandlord are left out.
  book.SetOpening(kAssets, 1, "50,000");
  book.SetOpening(kAssets, 2, "1,000,000");
  book.SetOpening(kAssets, 11, "10,000,000");
  book.SetOpening(kAssets, 16, "5,000,000");
  book.SetOpening(kLiabilities, 1, "8,000,000");
  book.SetOpening(kLiabilities, 3, "600,000");
  book.SetOpening(kLiabilities, 23, "7,450,000");
  const Sides sheet = YearEnd(book, TenPercentIfTaxed(c.book));
  EXPECT_EQ(sheet.left, c.left);
  EXPECT_EQ(sheet.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Books, LandlordBalanceSheet,
    ::testing::Values(
        LandlordSheetCase{Book::Plain,
                     {{"1231", "110", "700", "600,000"},   {"1231", "110", "700", "600,000"},
                      {"1231", "110", "710", "200,000"},   {"1231", "760", "110", "150,000"},
                      {"1231", "740", "110", "80,000"},    {"1231", "750", "110", "30,000"},
                      {"1231", "780", "110", "60,000"},    {"1231", "770", "200", "300,000"},
                      {"1231", "330", "110", "250,000"},   {"1231", "400", "110", "240,000"},
                      {"1231", "890", "110", "120,000"}},
                     Side({{1, "50,000"}, {2, "1,470,000"}, {11, "9,700,000"}, {16, "5,000,000"},
                           {24, "250,000"}, {25, "16,470,000"}}),
                     Side({{1, "7,760,000"}, {3, "600,000"}, {23, "7,450,000"}, {24, "660,000"},
                           {25, "16,470,000"}})},
        // 建物 net of its taxable addition; 仮払消費税 the tax on repairs and
        // fittings; 仮受消費税 the tax on the shop rent and the key money.
        LandlordSheetCase{Book::Taxed,
                     {{"1231", "110", "700", "1,100,000", "不課税", "課税"},
                      {"1231", "110", "700", "600,000", "不課税", "非課税"},
                      {"1231", "110", "710", "220,000", "不課税", "課税"},
                      {"1231", "760", "110", "165,000", "課税", "不課税"},
                      {"1231", "740", "110", "80,000", "不課税", "不課税"},
                      {"1231", "750", "110", "30,000", "非課税", "不課税"},
                      {"1231", "780", "110", "60,000", "非課税", "不課税"},
                      {"1231", "770", "200", "300,000", "不課税", "不課税"},
                      {"1231", "330", "110", "250,000", "不課税", "不課税"},
                      {"1231", "400", "110", "240,000", "不課税", "不課税"},
                      {"1231", "200", "110", "1,100,000", "課税", "不課税"},
                      {"1231", "890", "110", "120,000", "不課税", "不課税"}},
                     Side({{1, "50,000"}, {2, "875,000"}, {11, "10,700,000"}, {16, "5,000,000"},
                           {19, "115,000"}, {24, "250,000"}, {25, "16,990,000"}}),
                     Side({{1, "7,760,000"}, {3, "600,000"}, {4, "120,000"}, {23, "7,450,000"},
                           {24, "1,060,000"}, {25, "16,990,000"}})}),
    [](const auto& caseInfo) { return std::string(testing::BookNameOf(caseInfo.param.book)); });

// ---------------------------------------------------------------------------
// The taxed book's own rows.

// The taxed year-end sheet of the lines at the rate a rate file holding the
// line `rate` gives, with `openings` on the account table.
Sides TaxedYearEnd(const std::string& rate, const std::vector<JournalLine>& lines,
                   const std::vector<std::tuple<AccountTable, int, std::string>>& openings = {}) {
  // No landlord openings are set here, so the sides hold only the given openings, the lines and
  // the income.
  StateBook book(Book::Taxed, lines);
  for (const auto& [side, row, amount] : openings) book.SetOpening(side, row, amount);
  // The rate is written as the file's first line, ended by CR LF.
  return YearEnd(book, testing::RateFile(rate + "\r\n"));
}

std::string Row(const Amounts& side, int row) { return side[static_cast<std::size_t>(row - 1)]; }

TEST(TaxedBalanceSheet, SplitsTaxableAssetsAndCollectsTheTax) {
  const Sides fittings = TaxedYearEnd("10", {{"1231", "200", "110", "1,100,000", "課税", "不課税"}});
  EXPECT_EQ(Row(fittings.left, 11), "1,000,000");
  EXPECT_EQ(Row(fittings.left, 19), "100,000");
  // Cash (row 2) pays the gross 1,100,000 while the asset row takes 1,000,000 and the tax row
  // 100,000, so the left total is 0.
  EXPECT_EQ(Row(fittings.left, 2), "-1,100,000");
  EXPECT_EQ(Row(fittings.left, 25), "0");

  // Rounded on the running sum: 2.5 -> 2, then 4.5 -> 4.
  const Sides halves = TaxedYearEnd("100", {{"1231", "200", "100", "5", "課税", "不課税"},
                                            {"1231", "200", "100", "5", "課税", "不課税"}});
  EXPECT_EQ(Row(halves.left, 11), "4");
  EXPECT_EQ(Row(halves.left, 19), "4");
  EXPECT_EQ(Row(halves.left, 1), "-10");
}

TEST(TaxedBalanceSheet, TaxRowsFollowTheSideAndItsCode) {
  struct Case {
    const char* name;
    std::vector<JournalLine> lines;
    const char* inputTax;
    const char* outputTax;
  };
  // Codes 280 and 430 are left row 19 and right row 4 themselves, so a posting there counts whole.
  // A taxable side on either also adds its tax to left row 19 by side: 1,100 + 100 = 1,200 on a
  // debit, and -100 on a credit.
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
    const Sides sheet = TaxedYearEnd("10", c.lines);
    EXPECT_EQ(Row(sheet.left, 19), c.inputTax);
    EXPECT_EQ(Row(sheet.right, 4), c.outputTax);
  }
}

// Kept as it is: a taxable side on a row that is not split counts its tax
// part twice, in full in its own row and once more in 仮払消費税.
TEST(TaxedBalanceSheet, ATaxableSideOnAPlainRowCountsItsTaxTwice) {
  // Cash is the taxable debit. Left row 1 takes 1,100 and row 19 another 100, so the left total of
  // 1,200 stands 100 above the right's 1,100.
  const Sides sheet = TaxedYearEnd("10", {{"1231", "100", "620", "1,100", "課税", "不課税"}});
  EXPECT_EQ(Row(sheet.left, 1), "1,100");
  EXPECT_EQ(Row(sheet.left, 19), "100");
  EXPECT_EQ(Row(sheet.left, 25), "1,200");
  EXPECT_EQ(Row(sheet.right, 25), "1,100");
}

TEST(TaxedBalanceSheet, OpeningBalancesOfTheComputedRowsAreNeverRead) {
  // Left row 19 and right rows 4 and 24 are worked out from the journal and the income, so a 999
  // opening in them shows as 0.
  const Sides sheet = TaxedYearEnd(
      "10", {}, {{kAssets, 19, "999"}, {kLiabilities, 4, "999"}, {kLiabilities, 24, "999"}});
  EXPECT_EQ(Row(sheet.left, 19), "0");
  EXPECT_EQ(Row(sheet.right, 4), "0");
  EXPECT_EQ(Row(sheet.right, 24), "0");
}

class TaxedBalanceSheetScreen : public testing::AnnualStatementTest {
 protected:
  void SetUp() override {
    // Only the account files and the preparation are set up; each test writes its own rate file.
    SaveAccountFiles(Book::Taxed);
    PrepareAnnual(Book::Taxed);
  }
  std::string Right(int row) { return Sheet(Book::Taxed).TextMatrix(row, 7); }
};

TEST_F(TaxedBalanceSheetScreen, ARateFileItCannotUseChangesNothing) {
  // A usable rate lets the profit and loss be computed first, so each refusal below comes from the
  // rate file alone.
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
  // With the rate file gone, a further press leaves row 24 of the column Right reads empty.
  std::filesystem::remove(data.Path("data03zei.txt"));
  ComputeSheet(Book::Taxed);
  EXPECT_EQ(Right(24), "");
}

}  // namespace annual_balance_sheet_test
}  // namespace
}  // namespace ledgerdesk
