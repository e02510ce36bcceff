// Whatever bytes a data file holds, loading it never crashes and never
// touches a cell outside the grid; storing the result gives bytes that load
// back to the same cells. In memory: the bytes are read through the code page
// and pasted as LoadGridFile pastes a file's, and stored as SaveGridFile
// writes them (GridFileTest goes through the disk).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "books/grid_file.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "platform/cell_table.h"
#include "platform/code_page.h"
#include "support/journal_builder.h"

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

// What SaveGridFile writes of the cells, and what LoadGridFile pastes of a
// file's bytes.
std::string Stored(const CellTable& cells) { return Utf8ToCp932(GridFileText(cells)); }
void Load(CellTable& cells, std::string_view bytes) { PasteGridFileText(cells, Cp932ToUtf8(bytes)); }

// A small table, and both books' full journals (6000 rows, a save's worth of
// bytes each time).
TEST(GridFileRobustness, AnyBytesLoadAndStoreStably) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CellTable>()> make;
    int rounds;
  };
  const auto journal = [](Book book) {
    return [book]() -> std::unique_ptr<CellTable> {
      return std::make_unique<testing::TinyJournal>(book, std::vector<testing::JournalLine>{});
    };
  };
  const Case cases[] = {
      {"six rows of four cells",
       []() -> std::unique_ptr<CellTable> { return std::make_unique<CellTable>("g", 6, 4); }, 200},
      {"the plain journal", journal(Book::Plain), 10},
      {"the taxed journal", journal(Book::Taxed), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(20261214);
    for (int round = 0; round < c.rounds; ++round) {
      const std::unique_ptr<CellTable> cells = c.make();
      ASSERT_NO_THROW(Load(*cells, RandomBytes(random, static_cast<std::size_t>(round * 7))));
      // The first store settles what the code page cannot hold ('?' for an
      // unreadable byte); from then on a load and a store change nothing.
      const std::string settled = Stored(*cells);
      const std::unique_ptr<CellTable> again = c.make();
      Load(*again, settled);
      ASSERT_EQ(Stored(*again), settled) << "round " << round;
      // Every stored line keeps the table's columns.
      const std::string text = Cp932ToUtf8(settled);
      ASSERT_EQ(std::count(text.begin(), text.end(), '\t'),
                (cells->Rows() - 1) * (cells->Cols() - 1))
          << "round " << round;
    }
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
