// Whatever bytes a data file holds, loading it never crashes and never
// touches a cell outside the grid; saving the result gives a file that loads
// back to the same cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/errors.h"
#include "common/number_text.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

std::string RandomBytes(std::mt19937& random, std::size_t size) {
  // Mostly the bytes that matter here: TAB, CR, LF, digits, separators and
  // lead bytes of code page 932, with any byte now and then.
  static const std::string common = "\t\r\n0123456789,.- \x81\x82\x83\x88\x9f\xe0\xfc\x40\xa0";
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<std::size_t> fromCommon(0, common.size() - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) {
    bytes.push_back(pick(random) < 8 ? common[fromCommon(random)] : static_cast<char>(anyByte(random)));
  }
  return bytes;
}

TEST(GridFileRobustness, AnyBytesLoadAndSaveStably) {
  testing::DataFolder data;
  std::mt19937 random(20261214);
  for (int round = 0; round < 200; ++round) {
    data.WriteBytes("any.txt", RandomBytes(random, static_cast<std::size_t>(round * 7)));
    Grid grid("g", 6, 4);
    ASSERT_NO_THROW(LoadGridFile(grid, data.Path("any.txt")));
    // The first save settles what the code page cannot hold ('?' for an
    // unreadable byte); from then on a load and a save change nothing.
    SaveGridFile(grid, data.Path("saved.txt"));
    const std::string settled = data.Bytes("saved.txt");
    Grid again("g", 6, 4);
    LoadGridFile(again, data.Path("saved.txt"));
    SaveGridFile(again, data.Path("saved.txt"));
    ASSERT_EQ(data.Bytes("saved.txt"), settled) << "round " << round;
    // Every stored line keeps the grid's columns.
    const std::string text = data.Read("saved.txt");
    ASSERT_EQ(std::count(text.begin(), text.end(), '\t'), 5 * 3) << "round " << round;
  }
}

TEST(NumberTextRobustness, AnyTextConvertsOrFailsCleanly) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = RandomBytes(random, static_cast<std::size_t>(round % 24));
    try {
      const auto value = ToInt32(text);
      EXPECT_TRUE(IsNumber(text));
      EXPECT_EQ(TryToInt32(text), value);
    } catch (const LedgerError&) {
      EXPECT_EQ(TryToInt32(text), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace ledgerdesk
