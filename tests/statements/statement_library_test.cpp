#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "common/errors.h"
#include "statements/annual_pl.h"
#include "statements/monthly_balance_sheet.h"
#include "statements/pl_column.h"
#include "statements/statement_cells.h"
#include "statements/statement_inputs.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"
#include "support/both_books.h"
#include "support/journal_builder.h"
#include "support/plain_values.h"
#include "support/value_printers.h"

namespace ledgerdesk {
namespace {

using testing::TinyJournal;

void ExpectSameColumns(const BalanceSheetSide& statement, const BalanceSheetSide& table) {
  EXPECT_EQ(statement.code, table.code);
  EXPECT_EQ(statement.name, table.name);
  EXPECT_EQ(statement.taxClass, table.taxClass);
  EXPECT_EQ(statement.amount, table.amount);
}

class StatementPartsOfBook : public ::testing::TestWithParam<Book> {};

// The statements menu pastes the saved account tables over the statement
// grids as they stand, so each statement's columns must be the table's.
TEST_P(StatementPartsOfBook, StatementColumnsAreTheAccountTablesColumns) {
  const Book book = GetParam();
  const StatementParts& parts = StatementPartsOf(book);
  const BookParts& bookParts = PartsOf(book);
  EXPECT_EQ(parts.book, book);
  for (const BalanceSheetStatementLayout* sheet :
       {&parts.annualBalanceSheet, &parts.monthlyBalanceSheet}) {
    ExpectSameColumns(sheet->left, bookParts.openingBalances.left);
    ExpectSameColumns(sheet->right, bookParts.openingBalances.right);
    EXPECT_EQ(sheet->Cols(), static_cast<int>(bookParts.openingBalances.columns.size()));
  }
  // The amount (and the trend table's January) follows the account table's
  // last column, its class where it has one.
  const PLAccountLayout& pl = bookParts.plAccounts;
  const int afterTable = (pl.Taxed() ? pl.taxClass : pl.name) + 1;
  EXPECT_EQ(parts.annualPL.amount, afterTable);
  EXPECT_EQ(parts.monthlyPL.amount, afterTable);
  EXPECT_EQ(TrendMonthColumn(book, 1), afterTable);
  EXPECT_EQ(TrendMonthColumn(book, 12), afterTable + 11);
  EXPECT_EQ(parts.trend.classColumn, pl.Taxed());
}

INSTANTIATE_TEST_SUITE_P(Books, StatementPartsOfBook, testing::kBothBooks, testing::BookName);

// The statements compute from what the screen hands them, without any
// screen: the same journal gives the gross figure without a rate and the net
// figure with one.
struct InputsCase {
  const char* name;
  Book book;
  PLTaxRate rate;
  std::string rent;  // line 1, 賃貸料
};

void PrintTo(const InputsCase& c, std::ostream* out) { *out << c.name; }

class AnnualPLFromInputs : public ::testing::TestWithParam<InputsCase> {};

TEST_P(AnnualPLFromInputs, ComputesFromTheInputsAlone) {
  const InputsCase& c = GetParam();
  const TinyJournal journal(c.book, {{"131", "100", "700", "1,080", "不課税", "課税"},
                                     {"1231", "760", "100", "300", "", ""}});
  const StatementInputs inputs{
      c.book, std::make_shared<const JournalView>(journal, PartsOf(c.book).journal), c.rate};
  const AnnualPLLayout& layout = StatementPartsOf(c.book).annualPL;
  StatementInputs withCodes = inputs;
  withCodes.lineCodes = testing::StandardPLCodes();
  const CellTexts cells = PLColumnCells(AnnualPLFigures(withCodes), layout.amount);
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kComputedPLLines));
  EXPECT_EQ(cells[0], (CellText{1, layout.amount, c.rent}));
  EXPECT_EQ(cells[6], (CellText{7, layout.amount, "300"}));  // 修繕費, untaxed
}

INSTANTIATE_TEST_SUITE_P(
    Books, AnnualPLFromInputs,
    ::testing::Values(InputsCase{"PlainGross", Book::Plain, std::nullopt, "1,080"},
                      InputsCase{"TaxedWithoutRateGross", Book::Taxed, std::nullopt, "1,080"},
                      InputsCase{"TaxedNetAtEightPercent", Book::Taxed, 0.08, "1,000"}),
    [](const ::testing::TestParamInfo<InputsCase>& run) { return std::string(run.param.name); });

// A balance sheet computes from the codes and opening balances it is handed
// as texts, without any grid: each row's opening plus its movements, the
// income as handed over, and both totals.
TEST(BalanceSheetFromInputs, ComputesFromTheTextsItIsHanded) {
  const TinyJournal journal(Book::Plain, {{"131", "100", "620", "500"},
                                          {"201", "100", "620", "700"}});
  StatementInputs inputs{
      Book::Plain, std::make_shared<const JournalView>(journal, PlainJournal()), std::nullopt};
  inputs.sheetCodes.assets[0] = "100";
  inputs.sheetCodes.liabilities[22] = "620";  // 元入金
  inputs.openingBalances.assets[0] = "1,000";
  inputs.openingBalances.liabilities[22] = "1,000";

  const BalanceSheetFigures january = MonthlyBalanceSheetFigures(inputs, 1, "-80");
  EXPECT_EQ(january.assets[0], 1500);
  EXPECT_EQ(january.liabilities[22], 1500);
  EXPECT_EQ(january.liabilities[23], -80);  // the income row
  EXPECT_EQ(january.assetsTotal, 1500);
  EXPECT_EQ(january.liabilitiesTotal, 1420);

  const CellTexts cells =
      BalanceSheetCells(Book::Plain, january, PlainMonthlyBalanceSheet(), "-80");
  ASSERT_EQ(cells.size(), 50u);  // both amount columns, rows 1-25
  EXPECT_EQ(cells[0], (CellText{1, 2, "1,500"}));
  EXPECT_EQ(cells[24], (CellText{25, 2, "1,500"}));
  EXPECT_EQ(cells[25 + 23], (CellText{24, 5, "-80"}));
  EXPECT_EQ(cells[25 + 24], (CellText{25, 5, "1,420"}));

  inputs.openingBalances.assets[0] = "千円";
  EXPECT_THROW(MonthlyBalanceSheetFigures(inputs, 1, "-80"), NotANumberError);
}

}  // namespace
}  // namespace ledgerdesk
