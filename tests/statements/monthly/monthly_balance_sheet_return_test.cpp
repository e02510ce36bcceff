/*
 * Checks the balance sheet's back button (Command15) for both books. The fixture first computes
 * March on the profit and loss, moves on, and computes March on the sheet; going back must then
 * reload both grids from the saved account files, clear their amounts and show the profit and loss
 * again. The tests vary the files on disk: apostrophe-suffixed names that reveal a reload, a
 * missing file, extra lines, a folder in a file's place and a failing read. Each checks which grid
 * is rewritten, which message appears and which screen stays visible.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "statements/account_files.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/monthly/monthly_balance_sheet_fixture.h"
#include "support/file_faults.h"
#include "support/both_books.h"

namespace ledgerdesk {
namespace {
namespace monthly_balance_sheet_return_test {

using testing::FileText;
using testing::OpeningBalanceFileName;
using testing::OpeningBalanceLines;
using testing::PLAccountFileName;
using testing::PLAccountLines;

// "前頁に戻る" of both books' monthly balance sheets, after March was computed
// on the profit and loss and on the balance sheet.
class MonthlyBalanceSheetReturn : public testing::MonthlyBalanceSheetTest,
                                  public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool plain() const { return book() == Book::Plain; }

  Form& PLScreen() {
    return plain() ? static_cast<Form&>(app.screen<Form5>()) : app.screen<Form29>();
  }
  Grid& PLGrid() { return plain() ? app.screen<Form5>().MSFlexGrid1 : app.screen<Form29>().MSFlexGrid1; }
  int PLAmountCol() const { return plain() ? 2 : 3; }
  Label& MonthLabel() { return plain() ? app.screen<Form5>().Label4 : app.screen<Form29>().Label3; }
  Label& Hint() { return plain() ? app.screen<Form12>().Label14 : app.screen<Form30>().Label14; }

  // Posts one line dated 301 between accounts 110 and 700 for 300,000, so March's income on the
  // profit and loss is 300,000. The asserts make every test start from a visible sheet whose row
  // 24 right balance shows that income.
  void SetUp() override {
    WriteRate("10");
    data.Write(PLAccountFileName(book()), FileText(PLAccountLines(book())));
    data.Write(OpeningBalanceFileName(book()), FileText(OpeningBalanceLines(book())));
    Post(book(), 1, {"301", "110", "700", "300,000", "不課税", "不課税"});
    PrepareMonthly(book());
    // March on the profit and loss, "次頁", March on the balance sheet.
    if (plain()) {
      app.screen<Form5>().Command3.Click();
      app.screen<Form5>().Command14.Click();
    } else {
      app.screen<Form29>().Command3.Click();
      app.screen<Form29>().Command14.Click();
    }
    PressMonth(book(), 3);
    ASSERT_TRUE(desktop.Messages().empty());
    ASSERT_EQ(RightCell(book(), 24), "300,000");
    ASSERT_TRUE(MonthlySheetScreen(book()).Visible());
  }

  void GoBack() {
    if (plain()) {
      app.screen<Form12>().Command15.Click();
    } else {
      app.screen<Form30>().Command15.Click();
    }
  }

  // Reads every row below header row 0. The profit and loss grid of 25 rows gives 24 cells and the
  // sheet of 26 rows gives 25, matching the vectors of empty strings the tests compare against.
  static std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < grid.Rows(); ++row) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }
};

TEST_P(MonthlyBalanceSheetReturn, PreparesBothScreensAfreshAndKeepsTheHandOver) {
  const std::string hint = Hint().Caption();
  // The apostrophe-suffixed files let the checks below tell reloaded names such as named3' and
  // asset1' apart from those loaded in SetUp.
  data.Write(PLAccountFileName(book()), FileText(PLAccountLines(book(), "'")));
  data.Write(OpeningBalanceFileName(book()), FileText(OpeningBalanceLines(book(), "'")));

  GoBack();

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(PLScreen().Visible());
  EXPECT_FALSE(MonthlySheetScreen(book()).Visible());
  EXPECT_EQ(MonthLabel().Caption(), "");
  EXPECT_EQ(PLGrid().TextMatrix(3, 1), "named3'");
  EXPECT_EQ(Column(PLGrid(), PLAmountCol()), std::vector<std::string>(24));
  EXPECT_EQ(MonthlySheet(book()).TextMatrix(1, 1), "asset1'");
  EXPECT_EQ(Column(MonthlySheet(book()), LeftAmount(book())), std::vector<std::string>(25));
  EXPECT_EQ(Column(MonthlySheet(book()), RightAmount(book())), std::vector<std::string>(25));
  // The month stays handed over: back through "次頁", March computes again.
  EXPECT_EQ(Incomes(book()).Of(3), "300,000");
  EXPECT_EQ(Hint().Caption(), hint);
  PressMonth(book(), 3);
  EXPECT_EQ(RightCell(book(), 24), "300,000");
  EXPECT_TRUE(desktop.Messages().empty());
}

// A missing account file leaves its grid exactly as it is; the other screen
// is prepared and the way back goes on.
TEST_P(MonthlyBalanceSheetReturn, AMissingAccountFileLeavesThatGridAsItIs) {
  const auto sheet = AllCells(MonthlySheet(book()));
  // Only the opening balance file goes missing, so the sheet keeps every cell while the profit and
  // loss is still reloaded and cleared.
  std::filesystem::remove(data.Path(OpeningBalanceFileName(book())));
  GoBack();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(PLScreen().Visible());
  EXPECT_FALSE(MonthlySheetScreen(book()).Visible());
  EXPECT_EQ(AllCells(MonthlySheet(book())), sheet);
  EXPECT_EQ(Column(PLGrid(), PLAmountCol()), std::vector<std::string>(24));

  // Now without the profit-and-loss accounts: that grid keeps its month.
  if (plain()) {
    app.screen<Form5>().Command3.Click();
    app.screen<Form5>().Command14.Click();
  } else {
    app.screen<Form29>().Command3.Click();
    app.screen<Form29>().Command14.Click();
  }
  // The snapshot is taken after March is computed again. An unchanged grid after going back then
  // shows that the missing profit-and-loss file made the return skip that grid rather than clear
  // it.
  const auto pl = AllCells(PLGrid());
  ASSERT_EQ(PLGrid().TextMatrix(1, PLAmountCol()), "300,000");
  data.Write(OpeningBalanceFileName(book()), FileText(OpeningBalanceLines(book(), "'")));
  std::filesystem::remove(data.Path(PLAccountFileName(book())));
  GoBack();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(PLScreen().Visible());
  EXPECT_EQ(AllCells(PLGrid()), pl);
  EXPECT_EQ(MonthlySheet(book()).TextMatrix(1, 1), "asset1'");
  EXPECT_EQ(Column(MonthlySheet(book()), RightAmount(book())), std::vector<std::string>(25));
}

TEST_P(MonthlyBalanceSheetReturn, AFileLongerThanTheGridIgnoresTheRest) {
  auto balanceLines = OpeningBalanceLines(book(), "'");
  auto plLines = PLAccountLines(book(), "'");
  // Adds four extra lines to each file. The checks expect the grids to stay at 26 and 25 rows and
  // their last rows to keep in-range entries, so the extra lines add no rows.
  for (int extra = 0; extra < 4; ++extra) {
    balanceLines.push_back("999\tbeyond the last row");
    plLines.push_back("999\tbeyond the last line");
  }
  data.Write(OpeningBalanceFileName(book()), FileText(balanceLines));
  data.Write(PLAccountFileName(book()), FileText(plLines));
  GoBack();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(PLScreen().Visible());
  EXPECT_EQ(MonthlySheet(book()).Rows(), 26);
  EXPECT_EQ(MonthlySheet(book()).TextMatrix(25, 1), "asset25'");
  EXPECT_EQ(PLGrid().Rows(), 25);
  EXPECT_EQ(PLGrid().TextMatrix(24, 0), "930");
}

// A file that cannot be read at all (a folder in its place): one message,
// and the user stays on the balance sheet.
TEST_P(MonthlyBalanceSheetReturn, AnUnreadableAccountFileKeepsTheBalanceSheetOnScreen) {
  std::filesystem::remove(data.Path(OpeningBalanceFileName(book())));
  // A directory at the file's path makes the read fail outright instead of finding no file. Unlike
  // the missing-file case, this gives one message and leaves the screen as it was.
  std::filesystem::create_directories(data.Path(OpeningBalanceFileName(book())));
  const auto sheet = AllCells(MonthlySheet(book()));
  GoBack();
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(MonthlySheetScreen(book()).Visible());
  EXPECT_FALSE(PLScreen().Visible());
  EXPECT_EQ(AllCells(MonthlySheet(book())), sheet);
}

// Both account files are read before either grid is written: when the second
// read fails, the hidden profit and loss keeps its month too.
TEST_P(MonthlyBalanceSheetReturn, ASecondFileThatCannotBeReadChangesNeitherGrid) {
  data.Write(PLAccountFileName(book()), FileText(PLAccountLines(book(), "'")));
  data.Write(OpeningBalanceFileName(book()), FileText(OpeningBalanceLines(book(), "'")));
  const auto pl = AllCells(PLGrid());
  const auto sheet = AllCells(MonthlySheet(book()));
  const std::string monthLabel = MonthLabel().Caption();
  // Confirms the profit and loss still holds March from SetUp, so an unchanged grid afterwards
  // proves nothing was cleared before the failing read.
  ASSERT_EQ(PLGrid().TextMatrix(1, PLAmountCol()), "300,000");

  {
    // The guard makes reads of the opening balance file fail only while it lives, which limits the
    // failure to this one return.
    const testing::FailingRead failing(data.Path(OpeningBalanceFileName(book())));
    GoBack();
  }

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(AllCells(PLGrid()), pl);
  EXPECT_EQ(AllCells(MonthlySheet(book())), sheet);
  EXPECT_EQ(MonthLabel().Caption(), monthLabel);
  EXPECT_TRUE(MonthlySheetScreen(book()).Visible());
  EXPECT_FALSE(PLScreen().Visible());
}

// Runs every test once for each book, named by BookNameOf.
INSTANTIATE_TEST_SUITE_P(Books, MonthlyBalanceSheetReturn,
                         ::testing::Values(Book::Plain, Book::Taxed), [](const auto& test) {
                           return testing::BookNameOf(test.param);
                         });

}  // namespace monthly_balance_sheet_return_test
}  // namespace
}  // namespace ledgerdesk
