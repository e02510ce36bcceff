/*
 * Checks how each book's statements menu prepares its month-by-month table, with one parameter set
 * per book. Each TrendTable names the menu form, its button, the table's form and grid, the
 * expected header row and the first month column, so every test runs unchanged on both books. A
 * test writes, removes or breaks the saved account file, presses the button through Press, then
 * checks which form is visible, the messages and the grid. ExpectFrame holds what every
 * preparation must lay down whatever the file held; the width tests check each table's columns on
 * their own.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "statements/account_files.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::FileText;
using testing::PLAccountFileName;
using testing::PLAccountLines;

// One legend name per table row 1..24. The empty entries, rows 3 and 12 to 16, are rows whose
// legend column stays blank, so only the file's own name column carries a name there, such as
// named3.
const std::vector<std::string> kLegendNames = {
    "賃貸料", "礼金・権利金・更新料", "", "計", "租税公課", "損害保険料", "修繕費", "減価償却費",
    "借入金利子", "地代家賃", "給料賃金", "", "", "", "", "", "その他の経費", "計", "差引金額",
    "専従者給与", "青色申告特別控除前の所得金額", "青色申告特別控除額", "所得金額",
    "土地を取得するために要した負債の利子の額"};

const std::vector<std::string> kMonths = {"１月", "２月", "３月", "４月", "５月", "６月",
                                          "７月", "８月", "９月", "１０月", "１１月", "１２月"};

// Builds a header row from the leading headings, the twelve months, and then the legend's name and
// code headings. The plain book gets 2 + 12 + 2 = 16 columns and the taxed book 3 + 12 + 2 = 17.
std::vector<std::string> Headers(std::vector<std::string> first, std::string lastCode) {
  first.insert(first.end(), kMonths.begin(), kMonths.end());
  first.push_back("勘定科目");
  first.push_back(std::move(lastCode));
  return first;
}

// One book's month-by-month table as its statements menu prepares it.
struct TrendTable {
  const char* name;
  Book book;
  std::function<Form&(App&)> menu;
  std::function<void(App&)> press;
  std::function<Form&(App&)> screen;
  std::function<Grid&(App&)> grid;
  std::vector<std::string> headers;
  // Column of January. The plain book's months fill columns 2 to 13, and the taxed book's fill 3
  // to 14, after its tax class column.
  int firstMonth;
};

void PrintTo(const TrendTable& table, std::ostream* out) { *out << table.name; }

class TrendPreparation : public testing::AppTest,
                         public ::testing::WithParamInterface<TrendTable> {
 protected:
  void WriteFile(const std::vector<std::string>& lines) {
    data.Write(PLAccountFileName(GetParam().book), FileText(lines));
  }

  // Shows the menu before clicking, so a test can check that preparing hides it or that a refusal
  // leaves it up.
  void Press() {
    GetParam().menu(app).Show();
    GetParam().press(app);
  }

  // The legend takes the last two columns, with the name at size − 2 and the code at size − 1, so
  // 14 and 15 on the plain table.
  int LegendName() const { return static_cast<int>(GetParam().headers.size()) - 2; }
  int LegendCode() const { return static_cast<int>(GetParam().headers.size()) - 1; }

  // Row 0, the legend columns and the month columns of every line.
  void ExpectFrame(const Grid& grid) const {
    std::vector<std::string> header;
    for (int col = 0; col < grid.Cols(); ++col) header.push_back(grid.TextMatrix(0, col));
    EXPECT_EQ(header, GetParam().headers);
    for (int row = 1; row <= 24; ++row) {
      // Legend codes run in tens from 700 on row 1 to 930 on row 24.
      EXPECT_EQ(grid.TextMatrix(row, LegendCode()), std::to_string(690 + 10 * row));
      EXPECT_EQ(grid.TextMatrix(row, LegendName()), kLegendNames[static_cast<std::size_t>(row - 1)])
          << "row " << row;
      for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(grid.TextMatrix(row, GetParam().firstMonth + month), "");
      }
    }
  }
};

TEST_P(TrendPreparation, ShowsTheSavedLinesUnderTheHeaderWithTheLegendAtTheRight) {
  const TrendTable& t = GetParam();
  WriteFile(PLAccountLines(t.book));

  Press();

  EXPECT_TRUE(t.screen(app).Visible());
  EXPECT_FALSE(t.menu(app).Visible());
  EXPECT_TRUE(desktop.Messages().empty());
  const Grid& grid = t.grid(app);
  ExpectFrame(grid);
  EXPECT_EQ(grid.TextMatrix(1, 0), "700");
  EXPECT_EQ(grid.TextMatrix(1, 1), "賃貸料");
  EXPECT_EQ(grid.TextMatrix(3, 1), "named3");  // the user's name; no legend name
  EXPECT_EQ(grid.TextMatrix(16, 1), "named16");
  EXPECT_EQ(grid.TextMatrix(24, 0), "930");
  if (t.book == Book::Taxed) {
    EXPECT_EQ(grid.TextMatrix(5, 2), "課税");
  }
}

TEST_P(TrendPreparation, WithoutAnAccountFileTheTableHasItsFrameAndNoLines) {
  data.RemoveFolder();

  Press();

  EXPECT_TRUE(GetParam().screen(app).Visible());
  EXPECT_FALSE(GetParam().menu(app).Visible());
  const Grid& grid = GetParam().grid(app);
  ExpectFrame(grid);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(grid.TextMatrix(row, 0), "");
    EXPECT_EQ(grid.TextMatrix(row, 1), "");
  }
}

// An account file that cannot be read (a folder in its place): one message,
// the user stays on the menu and the table is not touched.
TEST_P(TrendPreparation, AnUnreadableAccountFileLeavesTheMenuOnScreen) {
  // A folder at the file's path makes reading it fail while the path still exists.
  std::filesystem::create_directories(data.Path(PLAccountFileName(GetParam().book)));

  Press();

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(GetParam().menu(app).Visible());
  EXPECT_FALSE(GetParam().screen(app).Visible());
  // Row 0's first heading is still empty, so the refused press wrote nothing into the grid.
  EXPECT_EQ(GetParam().grid(app).TextMatrix(0, 0), "");
}

TEST_P(TrendPreparation, AShortOrLongFileFillsTheLinesItReachesAndTheWholeFrame) {
  auto lines = PLAccountLines(GetParam().book);
  lines.resize(3);
  WriteFile(lines);
  Press();
  const Grid& grid = GetParam().grid(app);
  ExpectFrame(grid);
  EXPECT_EQ(grid.TextMatrix(3, 0), "720");
  EXPECT_EQ(grid.TextMatrix(4, 0), "");

  // Every name now ends in an apostrophe, so these rows can be told from the first write. The six
  // extra lines would be rows 25 to 30, yet the grid keeps 25 rows and shows no message.
  lines = PLAccountLines(GetParam().book, "'");
  for (int extra = 0; extra < 6; ++extra) lines.push_back("999\tbeyond the last line");
  WriteFile(lines);
  Press();
  ExpectFrame(grid);
  EXPECT_EQ(grid.Rows(), 25);
  EXPECT_EQ(grid.TextMatrix(4, 0), "730");
  EXPECT_EQ(grid.TextMatrix(24, 1), "土地を取得するために要した負債の利子の額'");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(TrendPreparation, ASecondPreparationTakesTheNamesSavedSince) {
  WriteFile(PLAccountLines(GetParam().book));
  Press();
  // Hidden without the menu button, so the second press prepares a table that was already prepared
  // once.
  GetParam().screen(app).Hide();
  WriteFile(PLAccountLines(GetParam().book, "'"));

  Press();

  const Grid& grid = GetParam().grid(app);
  EXPECT_TRUE(GetParam().screen(app).Visible());
  EXPECT_FALSE(GetParam().menu(app).Visible());
  ExpectFrame(grid);
  EXPECT_EQ(grid.TextMatrix(1, 1), "賃貸料'");
  EXPECT_EQ(grid.TextMatrix(12, 1), "named12'");
}

INSTANTIATE_TEST_SUITE_P(
    Books, TrendPreparation,
    ::testing::Values(
        TrendTable{"Plain", Book::Plain, [](App& a) -> Form& { return a.screen<Form9>(); },
                   [](App& a) { a.screen<Form9>().Command3.Click(); },
                   [](App& a) -> Form& { return a.screen<Form8>(); },
                   [](App& a) -> Grid& { return a.screen<Form8>().MSFlexGrid1; },
                   Headers({"コード番号", "勘定科目"}, "コード番号"), 2},
        TrendTable{"Taxed", Book::Taxed, [](App& a) -> Form& { return a.screen<Form26>(); },
                   [](App& a) { a.screen<Form26>().Command3.Click(); },
                   [](App& a) -> Form& { return a.screen<Form31>(); },
                   [](App& a) -> Grid& { return a.screen<Form31>().MSFlexGrid1; },
                   Headers({"コード番号", "勘定科目", "消費税"}, "コード"), 3}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class TrendTableWidths : public testing::AppTest {};

// Both name columns have room for the longest line name, 20 full-width
// characters.
TEST_F(TrendTableWidths, TheTaxedTableHidesItsClassesAndNarrowsItsColumns) {
  app.screen<Form26>().Command3.Click();
  const Grid& grid = app.screen<Form31>().MSFlexGrid1;
  std::vector<int> widths;
  for (int col = 0; col < grid.Cols(); ++col) widths.push_back(grid.ColWidth(col));
  // Code columns are 500 and names 3720. The tax class column is 0, so it is hidden, and each
  // month is 900, for 17 widths in all.
  std::vector<int> expected = {500, 3720, 0};
  expected.insert(expected.end(), 12, 900);
  expected.push_back(3720);
  expected.push_back(500);
  EXPECT_EQ(widths, expected);
}

TEST_F(TrendTableWidths, ThePlainTableKeepsItsGridsOwnWidthsButForTheNames) {
  // A grid built with the plain table's 25 rows and 16 columns and never touched supplies the
  // default widths to compare against.
  const Grid untouched("MSFlexGrid1", 25, 16);
  app.screen<Form9>().Command3.Click();
  const Grid& grid = app.screen<Form8>().MSFlexGrid1;
  for (int col = 0; col < grid.Cols(); ++col) {
    const bool name = col == 1 || col == 14;
    EXPECT_EQ(grid.ColWidth(col), name ? 3720 : untouched.ColWidth(col)) << col;
  }
}

}  // namespace
}  // namespace ledgerdesk
