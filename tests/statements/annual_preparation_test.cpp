/*
 * Tests the annual-statement preparation button on each book's statements menu. The button reads
 * the profit-and-loss and balance-sheet account files, writes their codes and names into the two
 * grids, and empties every amount cell. It then hides the menu and shows only the profit-and-loss
 * screen. The tests cover these inputs: saved files, missing files, short lines, files longer than
 * a grid, files that cannot be read, and a second preparation after a whole visit. The fixture
 * supplies the grids, the file writers and the compute steps used here.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "annual_statement_fixture.h"
#include "books/book_parts.h"
#include "books/data_files.h"
#include "support/both_books.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;

class AnnualPreparation : public testing::AnnualStatementTest {
 protected:
  // Starts at row 1 to skip the header, so a 25-row grid gives 24 cells, matching Empty(24).
  std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
    return cells;
  }
  // The expected content of an amount column after preparation: n blanks.
  static std::vector<std::string> Empty(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), ""); }
};

TEST_F(AnnualPreparation, PlainButtonFillsBothScreensFromTheSavedFilesAndShowsTheFirst) {
  SetOpening(Book::Plain, kAssets, 1, "50,000");
  SetOpening(Book::Plain, kLiabilities, 23, "50,000");
  Opening(Book::Plain).setTextMatrix(4, 4, "敷金預り");
  SaveAccountFiles(Book::Plain);
  // Changed after saving, so row 4 reading the saved name shows that preparation reads the file,
  // not the grid on screen.
  Opening(Book::Plain).setTextMatrix(4, 4, "not saved");
  auto& menu = app.screen<Form9>();
  menu.Show();
  menu.Command1.Click();

  EXPECT_FALSE(menu.Visible());
  EXPECT_TRUE(app.screen<Form10>().Visible());
  EXPECT_FALSE(app.screen<Form11>().Visible());
  const Grid& pl = PL(Book::Plain);
  EXPECT_EQ(pl.TextMatrix(0, 0), "コード");
  EXPECT_EQ(pl.TextMatrix(1, 0), "700");
  EXPECT_EQ(pl.TextMatrix(1, 1), "賃貸料");
  EXPECT_EQ(pl.TextMatrix(24, 0), "930");
  // Column 2 is the plain book's amount column, blank on all 24 lines.
  EXPECT_EQ(Column(pl, 2), Empty(24));
  const Grid& sheet = Sheet(Book::Plain);
  EXPECT_EQ(sheet.TextMatrix(1, 0), "100");
  EXPECT_EQ(sheet.TextMatrix(1, 1), "現　金");
  EXPECT_EQ(sheet.TextMatrix(4, 3), "430");
  EXPECT_EQ(sheet.TextMatrix(4, 4), "敷金預り");
  EXPECT_EQ(Column(sheet, 2), Empty(25));
  EXPECT_EQ(Column(sheet, 5), Empty(25));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(AnnualPreparation, TaxedButtonFillsBothScreensAndHidesTheHiddenClasses) {
  SetOpening(Book::Taxed, kAssets, 1, "50,000");
  SaveAccountFiles(Book::Taxed);
  auto& menu = app.screen<Form26>();
  menu.Show();
  menu.Command1.Click();
  EXPECT_FALSE(menu.Visible());
  EXPECT_TRUE(app.screen<Form27>().Visible());
  EXPECT_FALSE(app.screen<Form28>().Visible());
  const Grid& pl = PL(Book::Taxed);
  EXPECT_EQ(pl.TextMatrix(1, 0), "700");
  // In the taxed book, column 2 carries the tax class from the file and column 3 the amount.
  EXPECT_EQ(pl.TextMatrix(1, 2), "課税");
  EXPECT_EQ(pl.TextMatrix(5, 2), "非課税");
  EXPECT_EQ(Column(pl, 3), Empty(24));
  const Grid& sheet = Sheet(Book::Taxed);
  EXPECT_EQ(sheet.TextMatrix(1, 4), "400");
  EXPECT_EQ(sheet.TextMatrix(1, 5), "借入金");
  EXPECT_EQ(Column(sheet, 3), Empty(25));
  EXPECT_EQ(Column(sheet, 7), Empty(25));
}

// Back through the book menu after a whole visit: no earlier figure is left.
TEST_F(AnnualPreparation, ASecondPreparationClearsEveryFigureButKeepsTheChosenItem) {
  // Each book runs the same whole visit, so the second preparation below has figures to clear.
  for (const Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(testing::BookNameOf(book));
    WriteRate("8");
    SetOpening(book, kAssets, 1, "1,000,000");
    SaveAccountFiles(book);
    PrepareAnnual(book);
    Post(book, 1, {"1231", "100", "700", "2,000,000", "", "課税"});
    ComputePL(book);
    ChooseDeduction(book, 0);
    ComputeSheet(book);
    ASSERT_EQ(PL(book).TextMatrix(23, PLAmount(book)).empty(), false);
    ASSERT_EQ(Sheet(book).TextMatrix(25, LeftAmount(book)).empty(), false);

    PrepareAnnual(book);
    EXPECT_EQ(Column(PL(book), PLAmount(book)), Empty(24));
    EXPECT_EQ(Column(Sheet(book), LeftAmount(book)), Empty(25));
    EXPECT_EQ(Column(Sheet(book), RightAmount(book)), Empty(25));
    const ListBox& list = book == Book::Plain ? app.screen<Form10>().List1 : app.screen<Form27>().List1;
    // The deduction chosen at index 0 stays selected while the amounts are cleared.
    EXPECT_EQ(list.ListIndex(), 0);
  }
}

// No file is written, so each grid keeps what it had on creation: sheet codes 100 to 340 and a
// blank P&L code column.
TEST_F(AnnualPreparation, MissingFilesLeaveTheScreensDefaults) {
  app.screen<Form9>().Command1.Click();
  EXPECT_TRUE(app.screen<Form10>().Visible());
  EXPECT_EQ(Column(PL(Book::Plain), 0), Empty(24));
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(1, 0), "100");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(25, 0), "340");
  EXPECT_EQ(Column(Sheet(Book::Plain), 3), Empty(25));
  EXPECT_TRUE(desktop.Messages().empty());
  // Nothing to compute from: every line "0", no message.
  ComputePL(Book::Plain);
  EXPECT_EQ(PL(Book::Plain).TextMatrix(21, 2), "0");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(AnnualPreparation, AShortFileLeavesTheOtherRowsAndCellsAsTheyWere) {
  // The "710" line has one cell only, so its name cell keeps its blank default.
  data.Write("data03p.txt", CrLfLines({"700\t賃貸料", "710"}));
  // A six-cell sheet line whose third and sixth cells land on amount columns; the checks below
  // show those cells stay blank.
  data.Write("data03b.txt", CrLfLines({"100\t現　金\t5\t400\t借入金\t6"}));
  app.screen<Form9>().Command1.Click();
  EXPECT_EQ(PL(Book::Plain).TextMatrix(1, 1), "賃貸料");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(2, 0), "710");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(2, 1), "");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(3, 0), "");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(1, 4), "借入金");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(1, 2), "");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(1, 5), "");
  // Row 2 has no line in the file and keeps its default code "110".
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(2, 0), "110");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(2, 1), "");
}

// A taxed P&L line that lacks its fourth cell still leaves no earlier amount.
TEST_F(AnnualPreparation, ATaxedLineWithoutItsFourthCellStillHasItsAmountEmptied) {
  // Presets amounts on rows 1 and 21 so the test can show they are emptied even though the file
  // line stops at three cells.
  PL(Book::Taxed).setTextMatrix(1, 3, "1,000");
  PL(Book::Taxed).setTextMatrix(21, 3, "1,000");
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料\t課税"}));
  app.screen<Form26>().Command1.Click();
  EXPECT_EQ(PL(Book::Taxed).TextMatrix(1, 2), "課税");
  EXPECT_EQ(Column(PL(Book::Taxed), 3), Empty(24));
}

TEST_F(AnnualPreparation, AFileLongerThanTheGridPastesWhatFits) {
  std::string lines;
  // Writes 30 lines with codes 700, 710, … 990; each has a third cell "x" that falls on an amount
  // column.
  for (int i = 1; i <= 30; ++i) lines += std::to_string(690 + 10 * i) + "\tline\tx\r\n";
  data.Write("data03p.txt", lines);
  data.Write("data03b.txt", lines);
  app.screen<Form9>().Command1.Click();
  EXPECT_TRUE(app.screen<Form10>().Visible());
  // 24 P&L rows take codes up to 690 + 10×24 = 930; the sheet's 25 rows end at 940. The rest is
  // dropped without a message.
  EXPECT_EQ(PL(Book::Plain).TextMatrix(24, 0), "930");
  EXPECT_EQ(PL(Book::Plain).TextMatrix(24, 2), "");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(25, 0), "940");
  EXPECT_EQ(Sheet(Book::Plain).TextMatrix(25, 2), "");
  EXPECT_TRUE(desktop.Messages().empty());
}

// An account file that cannot be read is reported; the menu stays.
TEST_F(AnnualPreparation, AnUnreadableFileIsReportedAndTheMenuStays) {
  // A directory at the file's path makes the read fail.
  std::filesystem::create_directories(data.Path("data03b.txt"));
  auto& menu = app.screen<Form9>();
  menu.Show();
  menu.Command1.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(menu.Visible());
  EXPECT_FALSE(app.screen<Form10>().Visible());
}

// Both files are read before either grid is written: when the second read
// fails, the profit and loss keeps its figures too.
TEST_F(AnnualPreparation, ASecondFileThatCannotBeReadChangesNeitherGrid) {
  for (const Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(testing::BookNameOf(book));
    WriteRate("8");
    SaveAccountFiles(book);
    PrepareAnnual(book);
    // Four cells, with no tax class, post 2,000,000 to code 700 on row 1.
    Post(book, 1, {"1231", "100", "700", "2,000,000"});
    ComputePL(book);
    ASSERT_EQ(PL(book).TextMatrix(1, PLAmount(book)), "2,000,000");
    const auto pl = AllCells(PL(book));
    const auto sheet = AllCells(Sheet(book));
    const std::size_t messages = desktop.Messages().size();

    {
      // The braces end this guard before the checks, so only the preparation runs under it.
      const testing::FailingRead failing(app.Path(PartsOf(book).files.openingBalances));
      PrepareAnnual(book);
    }

    EXPECT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(AllCells(PL(book)), pl);
    EXPECT_EQ(AllCells(Sheet(book)), sheet);
  }
}

}  // namespace
}  // namespace ledgerdesk
