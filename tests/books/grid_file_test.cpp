#include "app/shown_grid_file.h"
#include "books/grid_file.h"

#include <gtest/gtest.h>

#include "books/journal_layout.h"
#include "support/journal_builder.h"
#include "common/errors.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;
using testing::DataFolder;

class GridFileTest : public ::testing::Test {
 protected:
  // A grid whose every cell says where it is, as a screen's defaults would.
  static void FillDefaults(Grid& grid) {
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) {
        grid.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
      }
    }
  }
  DataFolder data;
};

TEST_F(GridFileTest, EmptyJournalsHaveTheirExactSizes) {
  Grid plain = testing::MakeJournalGrid(PlainJournal());
  Grid taxed = testing::MakeJournalGrid(TaxedJournal());
  SaveGridFile(plain, data.Path("data03c.txt"));
  SaveGridFile(taxed, data.Path("data03c2.txt"));
  EXPECT_EQ(data.Bytes("data03c.txt").size(), 53991u);
  EXPECT_EQ(data.Bytes("data03c2.txt").size(), 65989u);
  EXPECT_EQ(data.Bytes("data03c.txt").substr(0, 18), "\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\r\n");
}

TEST_F(GridFileTest, SaveLoadSaveGivesTheSameBytes) {
  Grid grid("g", 26, 6);
  FillDefaults(grid);
  grid.setTextMatrix(1, 1, "現　金");
  grid.setTextMatrix(2, 5, "");
  grid.setTextMatrix(3, 4, "髙橋①～\\");
  SaveGridFile(grid, data.Path("b.txt"));
  const std::string first = data.Bytes("b.txt");

  Grid reloaded("g", 26, 6);
  LoadGridFile(reloaded, data.Path("b.txt"));
  for (int r = 1; r < 26; ++r) {
    for (int c = 0; c < 6; ++c) EXPECT_EQ(reloaded.TextMatrix(r, c), grid.TextMatrix(r, c));
  }
  SaveGridFile(reloaded, data.Path("b.txt"));
  EXPECT_EQ(data.Bytes("b.txt"), first);
  SaveGridFile(reloaded, data.Path("b.txt"));
  EXPECT_EQ(data.Bytes("b.txt"), first);  // nothing appended
  // 25 lines, each with five TABs, the totals row last
  const std::string text = data.Read("b.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 25 * 5);
  EXPECT_NE(text.find("25,0\t25,1\t25,2\t25,3\t25,4\t25,5\r\n"), std::string::npos);
}

TEST_F(GridFileTest, EmptyAndMissingFilesLeaveTheGridAsItWas) {
  for (bool missing : {false, true}) {
    Grid grid("g", 4, 3);
    FillDefaults(grid);
    grid.setRow(3);
    grid.setCol(2);
    if (!missing) data.WriteBytes("empty.txt", "");
    LoadGridFile(grid, data.Path(missing ? "none.txt" : "empty.txt"));
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.TextMatrix(r, c), std::to_string(r) + "," + std::to_string(c));
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
  }
}

// A shown grid's store and load both leave its current cell on the first
// line's first cell; a grid of its header alone stays on the header.
TEST_F(GridFileTest, AStoreOrALoadLeavesTheCurrentCellOnTheFirstLine) {
  for (const int rows : {1, 4}) {
    SCOPED_TRACE(rows);
    const int home = rows > 1 ? 1 : 0;
    Grid grid("g", rows, 3);
    const auto moveAway = [&] {
      grid.setRow(rows - 1);
      grid.setCol(2);
    };
    moveAway();
    SaveGridFile(grid, data.Path("h.txt"));
    EXPECT_EQ(grid.Row(), home);
    EXPECT_EQ(grid.Col(), 0);
    moveAway();
    data.Write("h.txt", CrLfLines({"a\tb\tc\td", "e", "f", "g", "beyond"}));
    LoadGridFile(grid, data.Path("h.txt"));
    EXPECT_EQ(grid.Row(), home);
    EXPECT_EQ(grid.Col(), 0);
  }
}

TEST_F(GridFileTest, ShortLinesShortFilesAndSurplusAreHandledCellByCell) {
  Grid grid("g", 4, 4);
  FillDefaults(grid);
  data.Write("p.txt", CrLfLines({"700\t賃貸料\t課税\t", "710", "x\ty\tz\tw\tsurplus", "beyond the last row"}));
  LoadGridFile(grid, data.Path("p.txt"));
  EXPECT_EQ(grid.TextMatrix(1, 2), "課税");
  EXPECT_EQ(grid.TextMatrix(1, 3), "");  // the empty trailing cell is pasted
  EXPECT_EQ(grid.TextMatrix(2, 0), "710");
  EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");  // cells past the line keep their text
  EXPECT_EQ(grid.TextMatrix(3, 3), "w");
  EXPECT_EQ(grid.TextMatrix(0, 0), "0,0");  // the header is never loaded
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);
}

TEST_F(GridFileTest, ALastLineWithoutLineEndIsReadWhole) {
  Grid grid("g", 3, 3);
  FillDefaults(grid);
  data.Write("made.txt", "山田　太郎      ");
  LoadGridFile(grid, data.Path("made.txt"));
  EXPECT_EQ(grid.TextMatrix(1, 0), "山田　太郎      ");
  EXPECT_EQ(grid.TextMatrix(1, 1), "1,1");
  EXPECT_EQ(grid.TextMatrix(2, 0), "2,0");
}

TEST_F(GridFileTest, TabsAndLineBreaksInACellAreStoredAsBlanks) {
  Grid grid("g", 3, 3);
  grid.setTextMatrix(1, 2, "A\tB\r\nC");
  SaveGridFile(grid, data.Path("t.txt"));
  EXPECT_EQ(data.Read("t.txt"), CrLfLines({"\t\tA B  C", "\t\t"}));
  EXPECT_EQ(grid.TextMatrix(1, 2), "A\tB\r\nC");  // the grid itself is untouched
}

// Long cells are searched eight bytes at a time: a break at any place, after
// other control characters or kanji, is still found; other control
// characters are stored as they are.
TEST_F(GridFileTest, ABreakAnywhereInALongCellIsStoredAsABlank) {
  struct Case {
    std::string cell;
    std::string stored;
  };
  const std::string kanji = "給湯器交換工事";  // 21 bytes
  for (const Case& c : {Case{"abcdefg\t", "abcdefg "}, Case{"abcdefgh\n", "abcdefgh "},
                        Case{"0123456789abcde\r", "0123456789abcde "},
                        Case{"\x01" "bcdefghijklmno\tq", "\x01" "bcdefghijklmno q"},
                        Case{kanji + "\t" + kanji, kanji + " " + kanji},
                        Case{"\x1f" "bcdefghijklmnop", "\x1f" "bcdefghijklmnop"},
                        Case{kanji + kanji, kanji + kanji}}) {
    Grid grid("g", 2, 1);
    grid.setTextMatrix(1, 0, c.cell);
    SaveGridFile(grid, data.Path("t.txt"));
    EXPECT_EQ(data.Read("t.txt"), c.stored + "\r\n") << c.cell;
  }
}

TEST_F(GridFileTest, AFailedSaveKeepsTheOldFile) {
  Grid grid("g", 3, 2);
  grid.setTextMatrix(1, 0, "old");
  SaveGridFile(grid, data.Path("s.txt"));
  const std::string before = data.Bytes("s.txt");
  grid.setTextMatrix(1, 0, "new");
  std::filesystem::create_directory(data.Path("s.txt.dir"));
  EXPECT_THROW(SaveGridFile(grid, data.Path("s.txt.dir")), FileError);
  EXPECT_EQ(data.Bytes("s.txt"), before);
}

// What a load reports of a file that a grid of three rows (and its header)
// and two columns does not take whole: the first line with bytes outside the
// code page, lines beyond the last row that hold anything but empty cells,
// and the first line whose cells beyond the last column hold text.
TEST_F(GridFileTest, ALoadSaysWhatTheGridDidNotTakeAsTheFileHasIt) {
  struct Case {
    const char* name;
    std::string bytes;
    int firstLineNotCp932;
    bool linesBeyondLastRow;
    int firstLineWithSurplusCells = 0;
  };
  const Case cases[] = {
      {"whole", "a\tb\r\nc\r\nd\r\n", 0, false},
      {"missing", "", 0, false},
      {"not code page 932 on line 2", "a\r\n\x82\xA0\x85\xFF\r\nd\r\n", 2, false},
      {"a double-byte character cut short by the line end", "a\r\nb\x82\r\n", 2, false},
      {"UTF-8 on line 3", "a\r\nb\r\n\xE5\xAE\xB6\xE8\xB3\x83\r\n", 3, false},
      {"a fourth line", "a\r\nb\r\nc\r\nd\r\n", 0, true},
      {"a fourth line without a line end", "a\r\nb\r\nc\r\nd", 0, true},
      {"line ends and empty cells after the last row", "a\r\nb\r\nc\r\n\r\n\t\t\r\n\n", 0, false},
      {"line ends converted twice", "a\r\r\nb\r\r\nc\r\r\n", 0, false},
      {"not code page 932 after the last row", "a\r\nb\r\nc\r\n\t\x85\xFF\r\n", 4, true},
      {"empty cells beyond the last column", "a\tb\t\r\nc\t\t\t\t\r\nd\r\n", 0, false},
      {"a third cell on line 2", "a\tb\r\nc\td\te\r\nf\tg\th\r\n", 0, false, 2},
      {"a TAB too many on line 3", "a\tb\r\nc\td\r\ne\t\tf\r\n", 0, false, 3},
      {"text after empty surplus cells", "a\tb\t\t\tc\r\n", 0, false, 1},
      {"a third cell without a line end", "a\r\nb\r\nc\td\te", 0, false, 3},
      {"a third cell after the last row only", "a\r\nb\r\nc\r\nd\te\tf\r\n", 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid("g", 4, 2);
    data.WriteBytes("g.txt", c.bytes);
    const GridFileLoad load = LoadGridFile(grid, data.Path(c.bytes.empty() ? "none.txt" : "g.txt"));
    EXPECT_EQ(load.firstLineNotCp932, c.firstLineNotCp932);
    EXPECT_EQ(load.linesBeyondLastRow, c.linesBeyondLastRow);
    EXPECT_EQ(load.firstLineWithSurplusCells, c.firstLineWithSurplusCells);
    EXPECT_EQ(load.linesTaken, 3);
    EXPECT_EQ(load.cellsTaken, 2);
    EXPECT_EQ(load.ReadWhole(), c.firstLineNotCp932 == 0 && !c.linesBeyondLastRow &&
                                    c.firstLineWithSurplusCells == 0);
  }
}

TEST_F(GridFileTest, OneLineFiles) {
  WriteOneLineFile(data.Path("aa.txt"), "山田 太郎");
  EXPECT_EQ(data.Read("aa.txt"), "山田 太郎\r\n");
  EXPECT_EQ(ReadOneLineFile(data.Path("aa.txt")), "山田 太郎");
  WriteOneLineFile(data.Path("zei.txt"), "");
  EXPECT_EQ(data.Bytes("zei.txt"), "\r\n");
  EXPECT_EQ(ReadOneLineFile(data.Path("zei.txt")), "");
  data.Write("two.txt", CrLfLines({"8", "10"}));
  EXPECT_EQ(ReadOneLineFile(data.Path("two.txt")), "8");
  EXPECT_EQ(ReadOneLineFile(data.Path("missing.txt")), "");
}

}  // namespace
}  // namespace ledgerdesk
