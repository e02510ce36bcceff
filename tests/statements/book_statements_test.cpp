// Every statement and ledger of a small book, pressed as functions of the
// book's state alone: no App, no screen, no file.
#include "statements/book_statements.h"
#include "statements/statement_presses.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "books/account_tables.h"
#include "statements/annual_grids.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"
#include "support/both_books.h"
#include "support/state_book.h"

namespace ledgerdesk {
namespace {

using testing::ColumnOf;
using testing::DefaultSheetCodes;
using testing::StateBook;
using testing::StandardPLCodes;
using Column = std::vector<std::string>;

// Rent in January, repairs in February, key money in April, all through the
// bank account (110, the assets' row 2); the taxed book's rent and repairs
// taxable at 10 %.
const std::vector<testing::JournalLine> kYear = {
    {"0115", "110", "700", "100,000", "不課税", "課税"},
    {"0220", "760", "110", "30,000", "課税", "不課税"},
    {"0410", "110", "710", "50,000", "不課税", "非課税"},
};
// Every kYear line moves the bank, so in the annual sheet this row reads 100,000 − 30,000 + 50,000
// = 120,000, and by February it reads 70,000.
constexpr int kBankRow = 2;
// Only the taxed cases fill these two rows; in the plain cases they stay "0".
constexpr int kInputTaxRow = 19;   // 280 仮払消費税, left
constexpr int kOutputTaxRow = 4;   // 430 仮受消費税, right

// Lines 1-21 with `filled` and every other line "0", lines 22-24 "".
Column StatementLines(std::initializer_list<std::pair<int, const char*>> filled) {
  // Starts as kPLLineCount empty texts and puts "0" on the computed lines only; lines are 1-based,
  // so line n sits at index n − 1, and a line repeated in `filled` takes its last text.
  Column lines(kPLLineCount);
  for (int line = 1; line <= kComputedPLLines; ++line) lines[line - 1] = "0";
  for (const auto& [line, text] : filled) lines[static_cast<std::size_t>(line - 1)] = text;
  return lines;
}

// Rows 1-25 of a balance column with `filled` and every other row "0".
Column SheetRows(std::initializer_list<std::pair<int, const char*>> filled) {
  // The column is exactly kTotalsRow long, so the totals row is its last entry.
  Column rows(kTotalsRow, "0");
  for (const auto& [row, text] : filled) rows[static_cast<std::size_t>(row - 1)] = text;
  return rows;
}

// One book's expected amount columns for every statement, each indexed by line or row minus one
// and each derived from kYear.
struct BookCase {
  Book book;
  const char* rate;
  Column annualPL;
  Column deduction;  // lines 22 and 23 after "650,000"
  Column annualAssets, annualLiabilities;
  // The February profit and loss runs from January through February: 100,000 rent − 30,000 repairs
  // = 70,000, and April's key money is left out.
  Column februaryPL;
  Column februaryAssets, februaryLiabilities;
  // The trend table is month by month: January holds only the rent, February only the repairs,
  // giving an income of −30,000.
  Column trendJanuary, trendFebruary, trendApril;
  // The first ledger row has no balance; after that the running balance reads 100,000, then 70,000
  // after repairs, then 120,000 after the key money.
  Column bankLedgerBalances;
};

// Google Test uses this to print a parameter; the rate is added only when it has text.
void PrintTo(const BookCase& c, std::ostream* out) {
  *out << testing::BookNameOf(c.book);
  if (*c.rate != '\0') *out << " at " << c.rate << "%";
}

const BookCase kCases[] = {
    {Book::Plain, "",
     StatementLines({{1, "100,000"}, {2, "50,000"}, {4, "150,000"}, {7, "30,000"}, {18, "30,000"},
            {19, "120,000"}, {21, "120,000"}}),
     {"120,000", "0"},
     SheetRows({{kBankRow, "120,000"}, {kTotalsRow, "120,000"}}),
     SheetRows({{kPreDeductionIncomeRow, "120,000"}, {kTotalsRow, "120,000"}}),
     StatementLines({{1, "100,000"}, {4, "100,000"}, {7, "30,000"}, {18, "30,000"}, {19, "70,000"},
            {21, "70,000"}}),
     SheetRows({{kBankRow, "70,000"}, {kTotalsRow, "70,000"}}),
     SheetRows({{kPreDeductionIncomeRow, "70,000"}, {kTotalsRow, "70,000"}}),
     StatementLines({{1, "100,000"}, {4, "100,000"}, {19, "100,000"}, {21, "100,000"}}),
     StatementLines({{7, "30,000"}, {18, "30,000"}, {19, "-30,000"}, {21, "-30,000"}}),
     // A later quarter's first month is written as bare digits in the plain
     // table, on the lines summed from the journal.
     StatementLines({{2, "50000"}, {4, "50,000"}, {19, "50,000"}, {21, "50,000"}}),
     {"", "100,000", "70,000", "120,000"}},
    // Net of 10 %: rent 90,909, repairs 27,273; the tax parts 9,091 and
    // 2,727 stand in the tax rows, so both sides still agree.
    {Book::Taxed, "10",
     StatementLines({{1, "90,909"}, {2, "50,000"}, {4, "140,909"}, {7, "27,273"}, {18, "27,273"},
            {19, "113,636"}, {21, "113,636"}}),
     {"113,636", "0"},
     SheetRows({{kBankRow, "120,000"}, {kInputTaxRow, "2,727"}, {kTotalsRow, "122,727"}}),
     SheetRows({{kOutputTaxRow, "9,091"}, {kPreDeductionIncomeRow, "113,636"},
           {kTotalsRow, "122,727"}}),
     StatementLines({{1, "90,909"}, {4, "90,909"}, {7, "27,273"}, {18, "27,273"}, {19, "63,636"},
            {21, "63,636"}}),
     SheetRows({{kBankRow, "70,000"}, {kInputTaxRow, "2,727"}, {kTotalsRow, "72,727"}}),
     SheetRows({{kOutputTaxRow, "9,091"}, {kPreDeductionIncomeRow, "63,636"}, {kTotalsRow, "72,727"}}),
     StatementLines({{1, "90,909"}, {4, "90,909"}, {19, "90,909"}, {21, "90,909"}}),
     StatementLines({{7, "27,273"}, {18, "27,273"}, {19, "-27,273"}, {21, "-27,273"}}),
     StatementLines({{2, "50,000"}, {4, "50,000"}, {19, "50,000"}, {21, "50,000"}}),
     {"", "100,000", "70,000", "120,000"}},
};

// Each test runs once per case, and Google Test builds a fresh fixture for each run, so a press in
// one test leaves no state behind for the next.
class BookStatements : public ::testing::TestWithParam<BookCase> {
 protected:
  const BookCase& c() const { return GetParam(); }
  const StatementParts& Parts() const { return StatementPartsOf(c().book); }
  // A book that keeps tax reads the case's rate file; the plain book gets NoRate.
  RateReader Rate() const {
    return PartsOf(c().book).keepsTax ? testing::RateFile(c().rate) : testing::NoRate();
  }
  StateBook book{GetParam().book, kYear};
};

TEST_P(BookStatements, TheAnnualProfitAndLossAndItsDeduction) {
  const CellTexts pl = AnnualPLCells(book.state, StandardPLCodes(), Rate());
  EXPECT_EQ(ColumnOf(pl, Parts().annualPL.amount, kPLLineCount), c().annualPL);
  const Answer<CellTexts> deduction =
      SpecialDeductionCells(c().book, c().annualPL[20], "650,000");
  ASSERT_TRUE(deduction.IsDone());
  Column lines(kPLLineCount);
  lines[21] = c().deduction[0];
  lines[22] = c().deduction[1];
  EXPECT_EQ(ColumnOf(*deduction, Parts().annualPL.amount, kPLLineCount), lines);
}

TEST_P(BookStatements, TheAnnualBalanceSheetTakesTheIncomeTheProfitAndLossShows) {
  // The annual balance sheet is asked for before any annual profit and loss press, so it has to
  // refuse with its words.
  const Answer<CellTexts> before = AnnualBalanceSheetCells(book.state, DefaultSheetCodes(), Rate());
  ASSERT_FALSE(before.IsDone());
  EXPECT_EQ(before.Words(), "必ず、年次損益計算書から始めてください。");

  ASSERT_TRUE(PressAnnualPL(book.state, book.statements, Rate()).IsDone());
  EXPECT_EQ(book.state.annualIncome.Get(), c().annualPL[20]);
  const Answer<CellTexts> sheet = AnnualBalanceSheetCells(book.state, DefaultSheetCodes(), Rate());
  ASSERT_TRUE(sheet.IsDone());
  EXPECT_EQ(ColumnOf(*sheet, Parts().annualBalanceSheet.left.amount, kTotalsRow),
            c().annualAssets);
  EXPECT_EQ(ColumnOf(*sheet, Parts().annualBalanceSheet.right.amount, kTotalsRow),
            c().annualLiabilities);
}

TEST_P(BookStatements, AMonthOfTheProfitAndLossHandsItsIncomeToItsBalanceSheet) {
  const Answer<CellTexts> refused =
      MonthlyBalanceSheetCells(book.state, DefaultSheetCodes(), 2, Rate());
  ASSERT_FALSE(refused.IsDone());
  EXPECT_EQ(refused.Words(),
            "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。");

  // MonthlyPLMonthCells only computes; PressMonthlyPL also stores February's income and the hint
  // and returns the label, and the test checks that the press agrees with the computation.
  const MonthlyPLCells february = MonthlyPLMonthCells(book.state, StandardPLCodes(), 2, Rate());
  EXPECT_EQ(ColumnOf(february.cells, Parts().monthlyPL.amount, kPLLineCount), c().februaryPL);
  EXPECT_EQ(february.income, c().februaryPL[20]);
  const Answer<std::string> label = PressMonthlyPL(book.state, book.statements, 2, Rate());
  ASSERT_TRUE(label.IsDone());
  EXPECT_EQ(*label, february.monthLabel);
  EXPECT_EQ(book.state.monthIncomes.Get().Of(2), c().februaryPL[20]);
  EXPECT_EQ(book.state.monthHint.Get(), february.hint);

  const Answer<CellTexts> sheet =
      MonthlyBalanceSheetCells(book.state, DefaultSheetCodes(), 2, Rate());
  ASSERT_TRUE(sheet.IsDone());
  EXPECT_EQ(ColumnOf(*sheet, Parts().monthlyBalanceSheet.left.amount, kTotalsRow),
            c().februaryAssets);
  EXPECT_EQ(ColumnOf(*sheet, Parts().monthlyBalanceSheet.right.amount, kTotalsRow),
            c().februaryLiabilities);
  // March was never pressed, so its sheet still refuses even though February's is ready.
  EXPECT_FALSE(MonthlyBalanceSheetCells(book.state, DefaultSheetCodes(), 3, Rate()).IsDone());
}

TEST_P(BookStatements, TheMonthByMonthTableQuarterByQuarter) {
  // This stands for what the table shows: each press copies its non-empty cells in here, so a
  // later quarter sees what earlier quarters left, and quarter 2 pressed first is refused.
  TrendMonthTexts shown{};
  const Answer<CellTexts> outOfTurn =
      TrendQuarterTableCells(book.state, StandardPLCodes(), shown, 2, Rate());
  ASSERT_FALSE(outOfTurn.IsDone());
  EXPECT_EQ(outOfTurn.Words(), "1月より順番に押してください。");

  const auto press = [&](int quarter) {
    const Answer<CellTexts> cells =
        TrendQuarterTableCells(book.state, StandardPLCodes(), shown, quarter, Rate());
    EXPECT_TRUE(cells.IsDone()) << "quarter " << quarter;
    for (int month = 1; month <= kMonthsInYear; ++month) {
      const Column column = ColumnOf(*cells, TrendMonthColumn(c().book, month), kComputedPLLines);
      for (int line = 1; line <= kComputedPLLines; ++line) {
        if (!column[line - 1].empty()) shown[line - 1][month - 1] = column[line - 1];
      }
    }
    return *cells;
  };
  // Pads to kPLLineCount with empty texts, giving the same shape StatementLines builds.
  const auto month = [&](const CellTexts& cells, int m) {
    Column column = ColumnOf(cells, TrendMonthColumn(c().book, m), kComputedPLLines);
    column.resize(kPLLineCount);
    return column;
  };
  const CellTexts first = press(1);
  EXPECT_EQ(month(first, 1), c().trendJanuary);
  EXPECT_EQ(month(first, 2), c().trendFebruary);
  // No journal line falls in March, so all 21 computed lines are "0".
  EXPECT_EQ(month(first, 3), StatementLines({}));
  // Quarter 2 is pressed only after quarter 1 has filled `shown`, and April holds only the key
  // money.
  EXPECT_EQ(month(press(2), 4), c().trendApril);
}

TEST_P(BookStatements, TheBankAccountsLedger) {
  const LedgerListing listing = AccountLedgerListing(book.state, "110", Rate());
  const LedgerLayout& layout = Parts().ledger;
  Column balances;
  for (const LedgerRow& row : listing.rows) balances.push_back(row.at(layout.balance));
  EXPECT_EQ(balances, c().bankLedgerBalances);
  // The size is checked before rows 1 and 2 are indexed: row 1 is the January rent, and row 2
  // credits the 30,000 paid out for repairs.
  ASSERT_GE(listing.rows.size(), 3u);
  EXPECT_EQ(listing.rows[1].at(layout.date), "0115");
  EXPECT_EQ(listing.rows[2].at(layout.credit), "30,000");
}

INSTANTIATE_TEST_SUITE_P(Books, BookStatements, ::testing::ValuesIn(kCases),
                         [](const auto& caseInfo) {
                           return std::string(testing::BookNameOf(caseInfo.param.book));
                         });

// The taxed book's two tax ledgers: the rent's output tax, the repairs'
// input tax, each line's tax part at the rate.
TEST(TaxedBookStatements, TheTaxLedgersListEachTaxPart) {
  // Only the rent brings output tax (100,000 − 90,909 = 9,091) and only the repairs bring input
  // tax (30,000 − 27,273 = 2,727), so each ledger has its first row plus one tax line.
  StateBook book(Book::Taxed, kYear);
  const LedgerLayout& layout = StatementPartsOf(Book::Taxed).ledger;
  const LedgerListing input =
      TaxLedgerListing(book.state, TaxLedger::InputTax, testing::RateFile("10"));
  ASSERT_EQ(input.rows.size(), 2u);
  EXPECT_EQ(input.label, "仮払消費税");
  EXPECT_EQ(input.rows[1].at(layout.debit), "2,727");
  EXPECT_EQ(input.rows[1].at(layout.balance), "2,727");
  const LedgerListing output =
      TaxLedgerListing(book.state, TaxLedger::OutputTax, testing::RateFile("10"));
  ASSERT_EQ(output.rows.size(), 2u);
  EXPECT_EQ(output.rows[1].at(layout.credit), "9,091");
  EXPECT_EQ(output.rows[1].at(layout.balance), "9,091");
  // The plain book keeps no tax ledgers, so asking it for one throws ProgrammingError.
  StateBook plain(Book::Plain, kYear);
  EXPECT_THROW(TaxLedgerListing(plain.state, TaxLedger::InputTax, testing::NoRate()),
               ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
