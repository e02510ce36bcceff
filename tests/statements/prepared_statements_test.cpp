// The statements menus' preparations on a book's statements (StatementsState)
// and the presses that read their codes and months from there, without any
// App or screen.

#include "statements/statement_preparation.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "statements/book_statements.h"
#include "statements/statement_presses.h"
#include "statements/annual_balance_sheet.h"
#include "statements/special_deduction.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/state_book.h"
#include "statements/account_files.h"

namespace ledgerdesk {
namespace {
namespace prepared_statements_test {

using testing::FileText;
using testing::OpeningBalanceFileName;
using testing::OpeningBalanceLines;
using testing::PLAccountFileName;
using testing::PLAccountLines;
using testing::StateBook;

std::vector<std::string> AllCellsOf(const CellTable& table) {
  std::vector<std::string> cells;
  for (int row = 0; row < table.Rows(); ++row) {
    for (int col = 0; col < table.Cols(); ++col) cells.push_back(table.TextMatrix(row, col));
  }
  return cells;
}

std::vector<std::string> ColumnOf(const CellTable& table, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row < table.Rows(); ++row) cells.push_back(table.TextMatrix(row, col));
  return cells;
}

// The data folder of a book with both account files saved.
class PreparedStatements : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }
  const StatementParts& Parts() const { return StatementPartsOf(book()); }
  AccountFilePaths Files() const {
    return {data.Path(PLAccountFileName(book())), data.Path(OpeningBalanceFileName(book()))};
  }
  void SaveAccountFiles(const std::string& mark = "") const {
    data.Write(PLAccountFileName(book()), FileText(PLAccountLines(book(), mark)));
    data.Write(OpeningBalanceFileName(book()), FileText(OpeningBalanceLines(book(), mark)));
  }
  // A folder where the file should be: a file that exists but cannot be read.
  void MakeUnreadable(const char* name) const {
    std::filesystem::remove(data.Path(name));
    std::filesystem::create_directory(data.Path(name));
  }

  testing::DataFolder data;
  StateBook book_{GetParam()};
  StatementsState statements{GetParam()};
};

// Before any preparation only the balance sheets' left-side codes stand.
TEST_P(PreparedStatements, StartWithTheLeftSideCodesAlone) {
  for (const CellTable* sheet : {&statements.annualBalanceSheet, &statements.monthlyBalanceSheet}) {
    EXPECT_EQ(sheet->TextMatrix(1, 0), "100");
    EXPECT_EQ(sheet->TextMatrix(25, 0), "340");
    EXPECT_EQ(sheet->TextMatrix(1, 1), "");
  }
  EXPECT_EQ(ColumnOf(statements.annualPL, 0), std::vector<std::string>(24, ""));
}

// The codes the files give are what the presses read: a journal line on the
// code that the file puts on line 1 counts on line 1.
TEST_P(PreparedStatements, AnnualPreparationGivesThePressesTheFilesCodes) {
  SaveAccountFiles("*");
  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  EXPECT_EQ(statements.annualPL.TextMatrix(1, 0), "700");
  EXPECT_EQ(statements.annualPL.TextMatrix(1, 1), "賃貸料*");
  EXPECT_EQ(statements.annualBalanceSheet.TextMatrix(2, 0), "110");
  EXPECT_EQ(statements.annualBalanceSheet.TextMatrix(2, Parts().annualBalanceSheet.right.code),
            "410");
  EXPECT_EQ(ColumnOf(statements.annualBalanceSheet, Parts().annualBalanceSheet.left.amount),
            std::vector<std::string>(25, ""));

  std::vector<std::string> lines = PLAccountLines(book());
  std::swap(lines[0], lines[1]);  // line 1 now sums 710, line 2 700
  data.Write(PLAccountFileName(book()), FileText(lines));
  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  StateBook state(book(), {{"301", "100", "710", "1,000", "", "非課税"}});
  const CellTexts pl = AnnualPLCells(state.state, statements, testing::RateFile("8"));
  WriteCells(statements.annualPL, pl);
  EXPECT_EQ(statements.annualPL.TextMatrix(1, Parts().annualPL.amount), "1,000");
  EXPECT_EQ(statements.annualPL.TextMatrix(2, Parts().annualPL.amount), "0");
}

// The book's state holds line 21 as the profit and loss shows it: the
// compute button's figure, which the balance sheet and the deduction take,
// then nothing once the menu prepares the statements again.
TEST_P(PreparedStatements, LineTwentyOneAsShownIsTheIncomeHandedOver) {
  SaveAccountFiles();
  const RateReader rate = testing::RateFile("8");
  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  ASSERT_TRUE(PressAnnualPL(book_.state, statements, rate).IsDone());
  EXPECT_EQ(AnnualIncomeShown(statements), "0");
  EXPECT_EQ(book_.state.annualIncome.Get(), "0");
  EXPECT_TRUE(PressAnnualBalanceSheet(book_.state, statements, rate).IsDone());
  EXPECT_TRUE(PressSpecialDeduction(book_.state, statements, kDeduction650k).IsDone());
  EXPECT_EQ(AnnualIncomeShown(statements), "0");

  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  EXPECT_EQ(book_.state.annualIncome.Get(), "");
  const Answer<> sheet = PressAnnualBalanceSheet(book_.state, statements, rate);
  EXPECT_EQ(sheet.Kind(), AnswerKind::Refused);
  EXPECT_EQ(sheet.Words(), kStartWithPLMessage);
  const Answer<> deduction = PressSpecialDeduction(book_.state, statements, kDeduction650k);
  EXPECT_EQ(deduction.Kind(), AnswerKind::Refused);
  EXPECT_EQ(deduction.Words(), kComputeFirstMessage);
}

// A file that cannot be read stops the preparation before either statement
// changes.
TEST_P(PreparedStatements, AnUnreadableFileChangesNoStatement) {
  SaveAccountFiles();
  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  WriteCells(statements.annualPL, {{1, Parts().annualPL.amount, "1,000"}});
  SaveAccountFiles("new");
  MakeUnreadable(OpeningBalanceFileName(book()));
  const std::vector<std::string> pl = AllCellsOf(statements.annualPL);
  const std::vector<std::string> sheet = AllCellsOf(statements.annualBalanceSheet);
  const std::vector<std::string> monthly = AllCellsOf(statements.monthlyPL);

  EXPECT_EQ(PrepareAnnualStatementCells(book_.state, statements, Files()).Kind(), AnswerKind::Failed);
  EXPECT_EQ(
      PrepareMonthlyStatementCells(statements, Files(), MonthlyPreparer::StatementsMenu).Kind(),
      AnswerKind::Failed);
  EXPECT_EQ(AllCellsOf(statements.annualPL), pl);
  EXPECT_EQ(AllCellsOf(statements.annualBalanceSheet), sheet);
  EXPECT_EQ(AllCellsOf(statements.monthlyPL), monthly);

  const std::vector<std::string> trend = AllCellsOf(statements.trend);
  MakeUnreadable(PLAccountFileName(book()));
  EXPECT_EQ(PrepareTrendStatementCells(statements, Files().plAccounts).Kind(), AnswerKind::Failed);
  EXPECT_EQ(AllCellsOf(statements.trend), trend);
}

// From the menu the plain book keeps the month last computed, the taxed
// book empties it; the way back from the balance sheet empties both, and a
// missing file there leaves its statement as it is.
TEST_P(PreparedStatements, MonthlyPreparationByWhoOpensIt) {
  const int amount = Parts().monthlyPL.amount;
  const int leftAmount = Parts().monthlyBalanceSheet.left.amount;
  struct Case {
    MonthlyPreparer by;
    bool plainKeepsAmounts;
  };
  for (const Case c : {Case{MonthlyPreparer::StatementsMenu, true},
                       Case{MonthlyPreparer::BalanceSheetReturn, false}}) {
    SaveAccountFiles();
    WriteCells(statements.monthlyPL, {{1, amount, "1,234"}});
    WriteCells(statements.monthlyBalanceSheet, {{1, leftAmount, "9,999"}});
    const Answer<MonthlyPrepared> prepared =
        PrepareMonthlyStatementCells(statements, Files(), c.by);
    ASSERT_TRUE(prepared.IsDone());
    EXPECT_TRUE(prepared->pl && prepared->balanceSheet);
    const bool kept = c.plainKeepsAmounts && book() == Book::Plain;
    EXPECT_EQ(statements.monthlyPL.TextMatrix(1, amount), kept ? "1,234" : "");
    EXPECT_EQ(statements.monthlyPL.TextMatrix(1, 0), "700");
    EXPECT_EQ(statements.monthlyBalanceSheet.TextMatrix(1, leftAmount), "");
  }

  WriteCells(statements.monthlyBalanceSheet, {{1, leftAmount, "9,999"}});
  std::filesystem::remove(data.Path(OpeningBalanceFileName(book())));
  const std::vector<std::string> sheet = AllCellsOf(statements.monthlyBalanceSheet);
  const Answer<MonthlyPrepared> back =
      PrepareMonthlyStatementCells(statements, Files(), MonthlyPreparer::BalanceSheetReturn);
  ASSERT_TRUE(back.IsDone());
  EXPECT_TRUE(back->pl);
  EXPECT_FALSE(back->balanceSheet);
  EXPECT_EQ(AllCellsOf(statements.monthlyBalanceSheet), sheet);
}

// The month-by-month table's months are what its quarters wrote since it was
// prepared: a quarter out of turn is refused, a preparation forgets them.
TEST_P(PreparedStatements, TrendMonthsAreWhatTheTableShowsSinceItsPreparation) {
  SaveAccountFiles();
  const StateBook state(book(), {{"115", "100", "700", "1,000", "", "課税"}});
  const RateReader rate = testing::RateFile("0");
  ASSERT_TRUE(PrepareTrendStatementCells(statements, Files().plAccounts).IsDone());
  EXPECT_EQ(statements.trend.TextMatrix(0, TrendMonthColumn(book(), 1)), "１月");
  EXPECT_EQ(statements.trend.TextMatrix(1, 0), "700");
  EXPECT_FALSE(TrendQuarterTableCells(state.state, statements, 2, rate).IsDone());

  const Answer<CellTexts> first = TrendQuarterTableCells(state.state, statements, 1, rate);
  ASSERT_TRUE(first.IsDone());
  WriteCells(statements.trend, *first);
  EXPECT_TRUE(TrendQuarterTableCells(state.state, statements, 2, rate).IsDone());

  ASSERT_TRUE(PrepareTrendStatementCells(statements, Files().plAccounts).IsDone());
  EXPECT_EQ(ColumnOf(statements.trend, TrendMonthColumn(book(), 1)),
            std::vector<std::string>(24, ""));
  EXPECT_FALSE(TrendQuarterTableCells(state.state, statements, 2, rate).IsDone());
}

// Leaving the table empties it whole, header and legend too: no quarter of
// a later visit finds a month shown, and the other statements keep theirs.
TEST_P(PreparedStatements, ClearingTheTrendTableLeavesNoCellAndNoMonthShown) {
  SaveAccountFiles();
  const StateBook state(book(), {{"115", "100", "700", "1,000", "", "課税"}});
  const RateReader rate = testing::RateFile("0");
  ASSERT_TRUE(PrepareAnnualStatementCells(book_.state, statements, Files()).IsDone());
  ASSERT_TRUE(PrepareTrendStatementCells(statements, Files().plAccounts).IsDone());
  const Answer<CellTexts> first = TrendQuarterTableCells(state.state, statements, 1, rate);
  ASSERT_TRUE(first.IsDone());
  WriteCells(statements.trend, *first);
  const std::vector<std::string> annual = AllCellsOf(statements.annualPL);

  ClearTrendTable(statements);
  EXPECT_EQ(AllCellsOf(statements.trend),
            std::vector<std::string>(AllCellsOf(statements.trend).size(), ""));
  EXPECT_FALSE(TrendQuarterTableCells(state.state, statements, 2, rate).IsDone());
  EXPECT_EQ(AllCellsOf(statements.annualPL), annual);
}

// The deduction takes line 21 as the book's state holds it, whatever any
// statement's cells hold.
TEST_P(PreparedStatements, TheDeductionReadsTheAnnualIncomeOfTheState) {
  StateBook state(book());
  const Answer<CellTexts> refused = SpecialDeductionCells(state.state, kDeduction650k);
  ASSERT_FALSE(refused.IsDone());
  EXPECT_EQ(refused.Words(), kComputeFirstMessage);

  state.state.annualIncome.Set("1,000,000");
  const Answer<CellTexts> lines = SpecialDeductionCells(state.state, kDeduction650k);
  ASSERT_TRUE(lines.IsDone());
  const Answer<CellTexts> direct =
      SpecialDeductionCells(book(), "1,000,000", kDeduction650k);
  ASSERT_EQ(lines->size(), direct->size());
  ASSERT_FALSE(lines->empty());
  for (std::size_t i = 0; i < lines->size(); ++i) {
    EXPECT_EQ((*lines)[i].text, (*direct)[i].text);
  }
  EXPECT_EQ((*lines)[0].text, "650,000");
}

INSTANTIATE_TEST_SUITE_P(Books, PreparedStatements, testing::kBothBooks, testing::BookName);

}  // namespace prepared_statements_test
}  // namespace
}  // namespace ledgerdesk
