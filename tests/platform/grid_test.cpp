#include "controls/grid.h"

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

std::vector<std::string> Column(const Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

TEST(Grid, ClipOfASelectedRowAndPasteKeepsUntouchedCells) {
  Grid grid("g", 3, 4);
  grid.setTextMatrix(1, 0, "700");
  grid.setTextMatrix(1, 3, "old");
  grid.setRow(1);
  grid.setCol(0);
  grid.setColSel(3);
  EXPECT_EQ(grid.Clip(), "700\t\t\told");

  grid.setClip("710\t礼金");  // two cells: columns 2 and 3 keep their text
  EXPECT_EQ(grid.TextMatrix(1, 0), "710");
  EXPECT_EQ(grid.TextMatrix(1, 1), "礼金");
  EXPECT_EQ(grid.TextMatrix(1, 3), "old");

  grid.setClip("700\t賃貸料\t課税\t");  // an empty last cell is a cell
  EXPECT_EQ(grid.TextMatrix(1, 2), "課税");
  EXPECT_EQ(grid.TextMatrix(1, 3), "");

  grid.setClip("a\tb\tc\td\te\tf");  // beyond the selection: dropped
  EXPECT_EQ(grid.TextMatrix(1, 3), "d");
  EXPECT_EQ(grid.TextMatrix(2, 0), "");
}

TEST(Grid, SettingRowOrColumnCollapsesTheSelection) {
  Grid grid("g", 4, 3);
  grid.setRow(2);
  grid.setColSel(2);
  grid.setCol(1);
  EXPECT_EQ(grid.ColSel(), 1);
  grid.setRowSel(3);
  grid.setRow(1);
  EXPECT_EQ(grid.RowSel(), 1);
}

// A wrong address is the program's fault, not the user's: it is no
// LedgerError, so no handler reports it as a typing mistake.
TEST(Grid, CellsOutsideTheGridAreProgrammingErrors) {
  static_assert(!std::is_base_of_v<LedgerError, ProgrammingError>);
  Grid grid("g", 3, 2);
  EXPECT_THROW(grid.TextMatrix(3, 0), ProgrammingError);
  EXPECT_THROW(grid.TextMatrix(0, 2), ProgrammingError);
  EXPECT_THROW(grid.setTextMatrix(-1, 0, "x"), ProgrammingError);
  EXPECT_THROW(grid.setRow(3), ProgrammingError);
  EXPECT_THROW(grid.setColSel(5), ProgrammingError);
  EXPECT_THROW(grid.ColWidth(2), ProgrammingError);
  EXPECT_THROW(grid.setSort(9), ProgrammingError);
  EXPECT_THROW(grid.setRows(0), ProgrammingError);
  EXPECT_THROW(Grid("h", 2, 2, 3), ProgrammingError);
  EXPECT_THROW(grid.setFrozenCols(3), ProgrammingError);
  EXPECT_THROW(grid.setFrozenCols(-1), ProgrammingError);
}

// Frozen columns never outnumber the columns the grid keeps.
TEST(Grid, FrozenColumnsShrinkWithTheGrid) {
  Grid grid("g", 3, 4);
  grid.setFrozenCols(3);
  grid.setCols(2);
  EXPECT_EQ(grid.FrozenCols(), 2);
  EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(Grid, GenericSortPutsEmptyFirstThenNumbersByValueThenText) {
  Grid grid("g", 7, 2);
  const char* dates[] = {"1010", "", "110", "99", "摘要", "110"};
  const char* numbers[] = {"1", "2", "5", "3", "4", "2"};
  for (int i = 0; i < 6; ++i) {
    grid.setTextMatrix(i + 1, 0, dates[i]);
    grid.setTextMatrix(i + 1, 1, numbers[i]);
  }
  grid.setTextMatrix(0, 0, "日付");
  grid.setCol(0);
  grid.setColSel(1);
  grid.setSort(kSortGenericAscending);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"", "99", "110", "110", "1010", "摘要"}));
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"2", "3", "2", "5", "1", "4"}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "日付");  // the header row stays
}

TEST(Grid, SortKeysCompareEveryNumberTextByItsValue) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // of a against b
  };
  const Case cases[] = {
      {"0110", "110", 0},
      {"110", "1,10", 0},
      {"12", " 12", 0},
      {"007", "7.0", 0},
      {"9", "10", -1},
      {"1231", "101", 1},
      {"123456789012345", "123456789012346", -1},
      {"1234567890123456", "1234567890123457", -1},
      {"99999999999999999", "100000000000000000", 0},  // one double
      {"10", "-10", 1},
      {"10", "摘要", -1},
      {"", "0", -1},
  };
  for (const Case& c : cases) {
    const std::string a = c.a;
    const std::string b = c.b;
    EXPECT_EQ(CompareGridSortKeys(GridSortKeyOf(a), GridSortKeyOf(b)), c.order) << a << " " << b;
    EXPECT_EQ(CompareGridSortKeys(GridSortKeyOf(b), GridSortKeyOf(a)), -c.order) << b << " " << a;
  }
}

TEST(Grid, ResizingKeepsCellsAndABulkChangeBatchesNotifications) {
  Grid grid("g", 3, 2);
  grid.setTextMatrix(1, 1, "x");
  grid.setCols(4);
  EXPECT_EQ(grid.TextMatrix(1, 1), "x");
  grid.setRows(2);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_THROW(grid.TextMatrix(2, 0), ProgrammingError);

  int cellNotices = 0, wholeNotices = 0;
  grid.SubscribeCells([&](int row, int) { (row < 0 ? wholeNotices : cellNotices)++; });
  {
    const CellTable::BulkChange bulk(grid.Cells());
    grid.setTextMatrix(1, 0, "a");
    grid.setTextMatrix(1, 1, "b");
    EXPECT_EQ(cellNotices + wholeNotices, 0);
  }
  EXPECT_EQ(wholeNotices, 1);
  grid.setTextMatrix(1, 2, "c");
  EXPECT_EQ(cellNotices, 1);
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

// Whatever changes the cells gives the grid a revision it never had, and no
// other grid ever had; what changes no cell keeps it.
TEST(Grid, EveryChangeOfTheCellsGivesANewRevision) {
  Grid grid("MSFlexGrid1", 3, 2);
  std::set<std::uint64_t> seen{grid.Revision()};
  auto expectNew = [&](const char* what) {
    EXPECT_TRUE(seen.insert(grid.Revision()).second) << what;
  };
  grid.setTextMatrix(1, 1, "700");
  expectNew("a cell");
  {
    const CellTable::BulkChange bulk(grid.Cells());
    grid.setTextMatrix(1, 1, "710");
    expectNew("a cell in a bulk change");
  }
  seen.insert(grid.Revision());
  grid.setRow(1);
  grid.setClip("720\t");
  expectNew("a paste");
  grid.setRows(4);
  expectNew("the row count");
  grid.setCols(3);
  expectNew("the column count");
  grid.Clear();
  expectNew("a clear");

  const std::uint64_t before = grid.Revision();
  grid.setTextMatrix(1, 1, "");
  grid.setColWidth(1, 1500);
  EXPECT_EQ(grid.Revision(), before) << "nothing in the cells changed";
  const Grid other("MSFlexGrid1", 3, 2);
  EXPECT_FALSE(seen.count(other.Revision())) << "a new grid";
}

// Showing a row is for the views alone: cells, current cell and selection
// stay, every view is told each time (the same row twice too), and a row
// that the grid loses is no longer asked for.
TEST(Grid, ShowingARowTellsTheViewsAndChangesNothingElse) {
  Grid grid("MSFlexGrid1", 30, 3);
  grid.setTextMatrix(20, 1, "x");
  grid.setRow(1);
  grid.setColSel(2);
  EXPECT_EQ(grid.RowInSight(), std::nullopt);
  std::vector<int> told;
  grid.SubscribeShowRow([&](int row) { told.push_back(row); });
  const std::uint64_t revision = grid.Revision();

  grid.ShowRow(20);
  grid.ShowRow(20);
  EXPECT_EQ(told, (std::vector<int>{20, 20}));
  EXPECT_EQ(grid.RowInSight(), 20);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.ColSel(), 2);
  EXPECT_EQ(grid.Revision(), revision);
  EXPECT_THROW(grid.ShowRow(30), ProgrammingError);
  EXPECT_EQ(grid.RowInSight(), 20);

  grid.setRows(25);
  EXPECT_EQ(grid.RowInSight(), 20);
  grid.setRows(20);
  EXPECT_EQ(grid.RowInSight(), std::nullopt);
}

}  // namespace
}  // namespace ledgerdesk
