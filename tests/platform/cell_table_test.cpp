// A cell table as a value: a copy shares its rows with the table until
// either writes one, and a changed copy put in place is told once.

#include "platform/cell_table.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ledgerdesk {
namespace {
namespace cell_table_test {

// Rows past the first few dozen, so that a copy shares more than one group
// of rows.
constexpr int kRows = 200;

std::vector<std::string> AllCells(const CellTable& table) {
  std::vector<std::string> all;
  for (int r = 0; r < table.Rows(); ++r) {
    for (int c = 0; c < table.Cols(); ++c) all.push_back(table.TextMatrix(r, c));
  }
  return all;
}

// Numbered backwards, so that sorting moves every row.
CellTable Numbered() {
  CellTable table("MSFlexGrid1", kRows, 3);
  for (int r = 0; r < kRows; ++r) table.setTextMatrix(r, 0, std::to_string(kRows - r));
  return table.Copy();
}

// Whatever a change does to a table, a copy taken before keeps what it
// held, and the other way round.
TEST(CellTableCopy, IsChangedApartFromTheTableEitherWay) {
  struct Change {
    const char* what;
    std::function<void(CellTable&)> change;
  };
  const std::vector<Change> changes = {
      {"a cell", [](CellTable& t) { t.setTextMatrix(150, 1, "x"); }},
      {"a pasted row", [](CellTable& t) { t.PasteRow(70, 0, 2, "a\tb\tc"); }},
      {"every cell emptied", [](CellTable& t) { t.Clear(); }},
      {"rows sorted", [](CellTable& t) { t.SortRows(1, 0, 0); }},
      {"fewer rows", [](CellTable& t) { t.setRows(10); }},
      {"more rows", [](CellTable& t) { t.setRows(kRows + 50); }},
      {"more columns", [](CellTable& t) { t.setCols(5); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    CellTable table = Numbered();
    const std::vector<std::string> before = AllCells(table);
    CellTable copy = table.Copy();
    c.change(copy);
    EXPECT_EQ(AllCells(table), before);
    EXPECT_NE(AllCells(copy), before);

    CellTable second = table.Copy();
    c.change(table);
    EXPECT_EQ(AllCells(second), before);
    EXPECT_EQ(AllCells(table), AllCells(copy));
  }
}

// A row count changed keeps the cells of the rows that remain; rows that
// come back after fewer rows, or that are new, are empty.
TEST(CellTableRows, KeepTheCellsOfTheRowsThatRemain) {
  for (const int fewer : {1, 64, 65, 130}) {
    SCOPED_TRACE(fewer);
    CellTable table = Numbered();
    table.setRows(fewer);
    ASSERT_EQ(table.Rows(), fewer);
    table.setRows(kRows + 70);
    ASSERT_EQ(table.Rows(), kRows + 70);
    for (int r = 0; r < table.Rows(); ++r) {
      EXPECT_EQ(table.TextMatrix(r, 0), r < fewer ? std::to_string(kRows - r) : "") << r;
      EXPECT_EQ(table.TextMatrix(r, 2), "") << r;
    }
    table.setTextMatrix(kRows + 69, 2, "last");
    EXPECT_EQ(table.RowCells(kRows + 69)[2], "last");
  }
}

TEST(CellTableCopy, IsToldToNobodyAndPutInPlaceIsToldOnceAsAWholeChange) {
  CellTable table = Numbered();
  std::vector<int> told;
  const int subscription = table.SubscribeCells([&](int row, int) { told.push_back(row); });
  CellTable draft = table.Copy();
  draft.setTextMatrix(5, 1, "a");
  draft.setTextMatrix(150, 2, "b");
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(table.TextMatrix(5, 1), "");

  const auto revision = table.Revision();
  table.PutInPlace(draft);
  EXPECT_EQ(told, std::vector<int>{-1});
  EXPECT_NE(table.Revision(), revision);
  EXPECT_EQ(AllCells(table), AllCells(draft));
  EXPECT_EQ(table.RowCells(150)[2], "b");

  // A draft that changed nothing tells nothing.
  const CellTable unchanged = table.Copy();
  table.PutInPlace(unchanged);
  EXPECT_EQ(told, std::vector<int>{-1});
  table.UnsubscribeCells(subscription);
}

}  // namespace cell_table_test
}  // namespace
}  // namespace ledgerdesk
