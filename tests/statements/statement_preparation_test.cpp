/*
 * Exercises PrepareStatementCells, which pastes a statement's account file into a grid and empties
 * the amount columns it is given. Each test starts from ComputedTaxedPL, a grid filled as if an
 * earlier press had computed it, writes the account file into the data folder, and calls the
 * wrapper that reads the file as text first. Together the cases fix the rules: file lines fill
 * rows from 1 onward, rows past the file keep their old cells, lines past the grid are dropped,
 * every named column is emptied in every data row whatever the file holds, and a column out of
 * range throws before anything changes.
 */
#include "statements/statement_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "platform/text_file.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;

// The preparation of a statement from its account file, as the statements
// menu reads the file.
void PrepareStatementGrid(CellTable& statement, const std::filesystem::path& file,
                          const std::vector<int>& amountColumns) {
  PrepareStatementCells(statement, ReadText(file), amountColumns);
}

// A taxed P&L statement as an earlier press left it: codes from its load
// defaults, names, classes and amounts in every row.
class ComputedTaxedPL : public CellTable {
 public:
  // Row 0 is the header; rows 1-24 get codes 700 up to 930 (690 + 10 × 24), so a kept row is easy
  // to tell from a pasted one.
  ComputedTaxedPL() : CellTable("MSFlexGrid1", 25, 4) {
    for (int row = 1; row < 25; ++row) {
      setTextMatrix(row, 0, std::to_string(690 + 10 * row));
      setTextMatrix(row, 1, "旧名" + std::to_string(row));
      setTextMatrix(row, 2, "課税");
      setTextMatrix(row, 3, "1,000");
    }
  }
};

// Starts at row 1, so a 25-row grid gives 24 cells and the header row is never compared.
std::vector<std::string> Column(const CellTable& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.Rows(); ++row) cells.push_back(grid.TextMatrix(row, col));
  return cells;
}

class PrepareStatement : public testing::AppTest {
 protected:
  std::filesystem::path File() const { return data.Path("data03p2.txt"); }
};

TEST_F(PrepareStatement, PastesTheFileAndEmptiesTheAmountsOfEveryRow) {
  // A short file whose second line lacks its fourth cell.
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料\t課税\t", "710\t礼金\t非課税"}));
  ComputedTaxedPL grid;
  PrepareStatementGrid(grid, File(), {3});

  EXPECT_EQ(grid.TextMatrix(1, 1), "賃貸料");
  EXPECT_EQ(grid.TextMatrix(2, 1), "礼金");
  EXPECT_EQ(grid.TextMatrix(2, 2), "非課税");
  // Row 3 keeps code 720 (690 + 10 × 3) because the file has just two lines.
  EXPECT_EQ(grid.TextMatrix(3, 0), "720");  // past the file: as it was
  EXPECT_EQ(grid.TextMatrix(3, 1), "旧名3");
  EXPECT_EQ(Column(grid, 3), std::vector<std::string>(24, ""));
}

// No file is written here, so the paste has nothing to copy while the emptying still runs.
TEST_F(PrepareStatement, AMissingFileLeavesTheRowsAndStillEmptiesTheAmounts) {
  ComputedTaxedPL grid;
  PrepareStatementGrid(grid, File(), {3});
  EXPECT_EQ(grid.TextMatrix(24, 0), "930");
  EXPECT_EQ(grid.TextMatrix(24, 1), "旧名24");
  EXPECT_EQ(Column(grid, 3), std::vector<std::string>(24, ""));
}

TEST_F(PrepareStatement, AFileLongerThanTheGridPastesWhatFits) {
  std::string text;
  // Thirty lines against 24 data rows; each line's fourth cell "9" must not survive in the amount
  // column either.
  for (int line = 1; line <= 30; ++line) text += "c" + std::to_string(line) + "\tn\tx\t9\r\n";
  data.Write("data03p2.txt", text);
  ComputedTaxedPL grid;
  PrepareStatementGrid(grid, File(), {3});
  EXPECT_EQ(grid.TextMatrix(24, 0), "c24");
  EXPECT_EQ(Column(grid, 3), std::vector<std::string>(24, ""));
}

TEST_F(PrepareStatement, EmptiesEachNamedColumnOfABalanceSheet) {
  data.Write("data03b.txt", CrLfLines({"100\t現　金\t5,000\t400\t借入金\t3,000"}));
  // A balance sheet grid of 26 rows and 6 columns, with amounts in columns 2 and 5; row 25, the
  // totals row, is filled so the test shows it is emptied too.
  CellTable grid("MSFlexGrid1", 26, 6);
  grid.setTextMatrix(25, 2, "9,999");
  grid.setTextMatrix(25, 5, "9,999");
  PrepareStatementGrid(grid, data.Path("data03b.txt"), {2, 5});
  EXPECT_EQ(grid.TextMatrix(1, 4), "借入金");
  EXPECT_EQ(Column(grid, 2), std::vector<std::string>(25, ""));
  EXPECT_EQ(Column(grid, 5), std::vector<std::string>(25, ""));
}

TEST_F(PrepareStatement, AWrongColumnChangesNothing) {
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料\t課税\t"}));
  ComputedTaxedPL grid;
  // Column 4 lies past the grid's four columns (0-3); the old name and amount in row 1 prove
  // neither the paste nor the emptying of column 3 ran first.
  EXPECT_ANY_THROW(PrepareStatementGrid(grid, File(), {3, 4}));
  EXPECT_EQ(grid.TextMatrix(1, 1), "旧名1");
  EXPECT_EQ(grid.TextMatrix(1, 3), "1,000");
}

}  // namespace
}  // namespace ledgerdesk
