/*
 * Tests how each book's statements menu prepares its monthly pair of screens. The menu loads the
 * profit-and-loss account file into that grid. It also loads the opening-balance file's codes and
 * names into the balance-sheet grid with the amount columns emptied, then hides the menu and shows
 * the profit and loss. MonthlyPair carries, for each book, accessors for the forms, grids and
 * labels and the expected headers, widths and amount columns, so one parameterised suite covers
 * both books. The free helpers turn grids and tab-separated file lines into rows that can be
 * compared directly.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "statements/account_files.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::FileText;
using testing::OpeningBalanceFileName;
using testing::OpeningBalanceLines;
using testing::PLAccountFileName;
using testing::PLAccountLines;

// One book's monthly pair as its statements menu prepares it.
struct MonthlyPair {
  const char* name;
  Book book;
  std::function<Form&(App&)> menu;
  // Clicks the menu's preparation button; Press shows the menu first so the click starts from it.
  std::function<void(App&)> press;
  std::function<Form&(App&)> pl;
  std::function<Grid&(App&)> plGrid;
  std::function<Label&(App&)> monthLabel;
  std::function<Form&(App&)> balanceSheet;
  std::function<Grid&(App&)> balanceGrid;
  // Twelve month slots come first and the hint comes last; the last-label checks rely on this
  // order.
  std::function<std::vector<Label*>(App&)> handOver;  // the month slots, then the hint
  std::vector<std::string> plHeader;
  std::vector<int> plWidths;
  std::vector<std::string> balanceHeader;
  std::vector<int> balanceWidths;
  // The grid column that holds a line's amount: column 2 in the plain book and column 3 in the
  // taxed book.
  int plAmount;
  // The balance sheet has two halves side by side, so each half has its own amount column.
  std::vector<int> balanceAmounts;
  bool menuKeepsAmounts;  // the plain statement keeps the month last computed
};

void PrintTo(const MonthlyPair& pair, std::ostream* out) { *out << pair.name; }

std::vector<std::string> HeaderOf(const Grid& grid) {
  std::vector<std::string> header;
  for (int col = 0; col < grid.Cols(); ++col) header.push_back(grid.TextMatrix(0, col));
  return header;
}

std::vector<int> WidthsOf(const Grid& grid) {
  std::vector<int> widths;
  for (int col = 0; col < grid.Cols(); ++col) widths.push_back(grid.ColWidth(col));
  return widths;
}

// The cells of a row, left to right.
std::vector<std::string> RowOf(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
  return cells;
}

// A file line as the grid row it becomes in a grid of `cols` columns.
std::vector<std::string> CellsOf(const std::string& line, int cols) {
  // The list starts with one empty cell, so a line with no tab gives one cell and each tab opens
  // the next. The resize pads with empty cells or drops extra ones: "140\tonly a name" in six
  // columns becomes "140", "only a name" and four empty cells.
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == '\t') {
      cells.emplace_back();
    } else {
      cells.back().push_back(c);
    }
  }
  cells.resize(static_cast<std::size_t>(cols));
  return cells;
}

class MonthlyPreparation : public testing::AppTest,
                           public ::testing::WithParamInterface<MonthlyPair> {
 protected:
  void WriteFiles(const std::vector<std::string>& pl, const std::vector<std::string>& balances) {
    data.Write(PLAccountFileName(GetParam().book), FileText(pl));
    data.Write(OpeningBalanceFileName(GetParam().book), FileText(balances));
  }

  void Press() {
    GetParam().menu(app).Show();
    GetParam().press(app);
  }

  // The data rows' cells of the given columns, as one list.
  static std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    // Row 0 is the header, so only rows 1 onward are collected.
    for (int row = 1; row < grid.Rows(); ++row) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }
};

TEST_P(MonthlyPreparation, OpensTheProfitAndLossWithTheSavedAccountsAndNoBalances) {
  const MonthlyPair& p = GetParam();
  const auto plLines = PLAccountLines(p.book);
  const auto balanceLines = OpeningBalanceLines(p.book);
  WriteFiles(plLines, balanceLines);

  Press();

  EXPECT_TRUE(p.pl(app).Visible());
  EXPECT_FALSE(p.menu(app).Visible());
  EXPECT_FALSE(p.balanceSheet(app).Visible());
  EXPECT_TRUE(desktop.Messages().empty());

  const Grid& pl = p.plGrid(app);
  EXPECT_EQ(HeaderOf(pl), p.plHeader);
  EXPECT_EQ(WidthsOf(pl), p.plWidths);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(RowOf(pl, row), CellsOf(plLines[static_cast<std::size_t>(row - 1)], pl.Cols()))
        << "line " << row;
  }
  EXPECT_EQ(p.monthLabel(app).Caption(), "");

  const Grid& balances = p.balanceGrid(app);
  EXPECT_EQ(HeaderOf(balances), p.balanceHeader);
  EXPECT_EQ(WidthsOf(balances), p.balanceWidths);
  for (int row = 1; row <= 25; ++row) {
    std::vector<std::string> expected =
        CellsOf(balanceLines[static_cast<std::size_t>(row - 1)], balances.Cols());
    // The file's amount cells must not reach the grid; preparation blanks them.
    for (int col : p.balanceAmounts) expected[static_cast<std::size_t>(col)] = "";
    EXPECT_EQ(RowOf(balances, row), expected) << "row " << row;
  }
}

TEST_P(MonthlyPreparation, MissingAccountFilesLeaveTheLoadHandlersDefaults) {
  const MonthlyPair& p = GetParam();
  // With no data folder at all, neither file exists.
  data.RemoveFolder();

  Press();

  EXPECT_TRUE(p.pl(app).Visible());
  EXPECT_FALSE(p.menu(app).Visible());
  EXPECT_TRUE(desktop.Messages().empty());
  const Grid& pl = p.plGrid(app);
  EXPECT_EQ(HeaderOf(pl), p.plHeader);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(RowOf(pl, row), std::vector<std::string>(static_cast<std::size_t>(pl.Cols())));
  }
  const Grid& balances = p.balanceGrid(app);
  EXPECT_EQ(HeaderOf(balances), p.balanceHeader);
  for (int row = 1; row <= 25; ++row) {
    std::vector<std::string> expected(static_cast<std::size_t>(balances.Cols()));
    // The load handler's default codes are 100 to 340 in steps of 10: row 1 gets 100 and row 25
    // gets 340.
    expected[0] = std::to_string(90 + 10 * row);
    EXPECT_EQ(RowOf(balances, row), expected) << "row " << row;
  }
  // Preparing must not create the data folder.
  EXPECT_FALSE(std::filesystem::exists(data.Folder()));
}

// An opening-balance file that cannot be read (a folder in its place): one
// message, and the user stays on the menu.
TEST_P(MonthlyPreparation, AnUnreadableAccountFileLeavesTheMenuOnScreen) {
  const MonthlyPair& p = GetParam();
  data.Write(PLAccountFileName(p.book), FileText(PLAccountLines(p.book)));
  // A directory with the file's name makes the file unreadable while the path still exists.
  std::filesystem::create_directories(data.Path(OpeningBalanceFileName(p.book)));

  Press();

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(p.menu(app).Visible());
  EXPECT_FALSE(p.pl(app).Visible());
  EXPECT_FALSE(p.balanceSheet(app).Visible());
}

TEST_P(MonthlyPreparation, AShortFileFillsItsRowsAndLeavesTheOthersAsTheyWere) {
  const MonthlyPair& p = GetParam();
  auto plLines = PLAccountLines(p.book);
  auto balanceLines = OpeningBalanceLines(p.book);
  plLines.resize(3);
  balanceLines.resize(5);
  // This line has only a code and a name, so the cells after the name are expected empty.
  balanceLines[4] = "140\tonly a name";  // a line shorter than the grid's row
  WriteFiles(plLines, balanceLines);

  Press();

  const Grid& pl = p.plGrid(app);
  EXPECT_EQ(pl.TextMatrix(3, 0), "720");
  EXPECT_EQ(pl.TextMatrix(3, 1), "named3");
  // Rows past the file's end keep what the load handler gave them, which in the profit-and-loss
  // grid is nothing.
  EXPECT_EQ(RowOf(pl, 4), std::vector<std::string>(static_cast<std::size_t>(pl.Cols())));
  const Grid& balances = p.balanceGrid(app);
  EXPECT_EQ(balances.TextMatrix(4, 1), "asset4");
  EXPECT_EQ(balances.TextMatrix(5, 0), "140");
  EXPECT_EQ(balances.TextMatrix(5, 1), "only a name");
  EXPECT_EQ(balances.TextMatrix(5, 3), "");
  // 150 is 90 + 10 × 6, the default code for row 6.
  EXPECT_EQ(balances.TextMatrix(6, 0), "150");  // the load handler's code
  EXPECT_EQ(balances.TextMatrix(6, 1), "");
  EXPECT_EQ(balances.TextMatrix(25, 0), "340");
}

TEST_P(MonthlyPreparation, AFileLongerThanTheGridFillsEveryRowAndIgnoresTheRest) {
  const MonthlyPair& p = GetParam();
  auto plLines = PLAccountLines(p.book);
  auto balanceLines = OpeningBalanceLines(p.book);
  // Six extra lines go past the last row of each grid; they must neither add rows nor overwrite
  // the last one.
  for (int extra = 0; extra < 6; ++extra) {
    plLines.push_back("999\tbeyond the last line");
    balanceLines.push_back("999\tbeyond the last row");
  }
  WriteFiles(plLines, balanceLines);

  Press();

  EXPECT_TRUE(p.pl(app).Visible());
  EXPECT_FALSE(p.menu(app).Visible());
  EXPECT_TRUE(desktop.Messages().empty());
  const Grid& pl = p.plGrid(app);
  // 25 rows is the header plus 24 lines; the balance sheet's 26 is the header plus 25 rows.
  EXPECT_EQ(pl.Rows(), 25);
  EXPECT_EQ(pl.TextMatrix(24, 0), "930");
  EXPECT_EQ(pl.TextMatrix(24, 1), "土地を取得するために要した負債の利子の額");
  const Grid& balances = p.balanceGrid(app);
  EXPECT_EQ(balances.Rows(), 26);
  EXPECT_EQ(balances.TextMatrix(25, 0), "340");
  EXPECT_EQ(balances.TextMatrix(25, 1), "asset25");
  for (int col : p.balanceAmounts) EXPECT_EQ(balances.TextMatrix(25, col), "");
}

// A later visit: the files were saved with new names, a month was computed
// on both screens and handed over.
TEST_P(MonthlyPreparation, ASecondPreparationReloadsNamesAndEmptiesTheBalancesOnly) {
  const MonthlyPair& p = GetParam();
  WriteFiles(PLAccountLines(p.book), OpeningBalanceLines(p.book));
  Press();
  Grid& pl = p.plGrid(app);
  Grid& balances = p.balanceGrid(app);
  // This fakes a month already computed on both screens and handed over, so the second preparation
  // can be checked for what it clears.
  for (int row = 1; row <= 21; ++row) pl.setTextMatrix(row, p.plAmount, "1,234");
  for (int row = 1; row <= 25; ++row) {
    for (int col : p.balanceAmounts) balances.setTextMatrix(row, col, "9,999");
  }
  p.monthLabel(app).setCaption("3月の貸借対照表へ");
  BookState& state = app.book(p.book);
  for (int month = 1; month <= kMonthsInYear; ++month) {
    state.monthIncomes.Set(state.monthIncomes.Get().With(month, "handed over"));
  }
  state.monthHint.Set("handed over");
  const std::vector<Label*> handOver = p.handOver(app);
  p.pl(app).Hide();
  const auto renamed = PLAccountLines(p.book, "'");
  const auto rebalanced = OpeningBalanceLines(p.book, "'");
  WriteFiles(renamed, rebalanced);

  Press();

  EXPECT_TRUE(p.pl(app).Visible());
  EXPECT_FALSE(p.menu(app).Visible());
  EXPECT_FALSE(p.balanceSheet(app).Visible());
  EXPECT_EQ(HeaderOf(pl), p.plHeader);
  EXPECT_EQ(WidthsOf(pl), p.plWidths);
  EXPECT_EQ(pl.TextMatrix(3, 1), "named3'");
  // The plain menu keeps the amounts last computed; the taxed menu empties them.
  EXPECT_EQ(pl.TextMatrix(1, p.plAmount), p.menuKeepsAmounts ? "1,234" : "");
  EXPECT_EQ(pl.TextMatrix(21, p.plAmount), p.menuKeepsAmounts ? "1,234" : "");
  EXPECT_EQ(p.monthLabel(app).Caption(), "");
  EXPECT_EQ(HeaderOf(balances), p.balanceHeader);
  EXPECT_EQ(balances.TextMatrix(1, 1), "asset1'");
  for (int col : p.balanceAmounts) {
    EXPECT_EQ(Column(balances, col), std::vector<std::string>(25)) << "column " << col;
  }
  // A new preparation leaves the month slots and the hint as they were.
  for (const Label* label : handOver) EXPECT_EQ(label->Caption(), "handed over") << label->Name();
}

std::vector<Label*> Form12HandOver(App& a) {
  Form12& f = a.screen<Form12>();
  // Label2 to Label13 are the twelve month slots and Label14 is the hint.
  return {&f.Label2, &f.Label3, &f.Label4,  &f.Label5,  &f.Label6,  &f.Label7, &f.Label8,
          &f.Label9, &f.Label10, &f.Label11, &f.Label12, &f.Label13, &f.Label14};
}

std::vector<Label*> Form30HandOver(App& a) {
  Form30& f = a.screen<Form30>();
  // The taxed balance sheet uses Label15 for January's slot where the plain one uses Label2.
  return {&f.Label15, &f.Label3,  &f.Label4,  &f.Label5,  &f.Label6,  &f.Label7, &f.Label8,
          &f.Label9,  &f.Label10, &f.Label11, &f.Label12, &f.Label13, &f.Label14};
}

INSTANTIATE_TEST_SUITE_P(
    Books, MonthlyPreparation,
    ::testing::Values(
        MonthlyPair{"Plain",
                    Book::Plain,
                    [](App& a) -> Form& { return a.screen<Form9>(); },
                    [](App& a) { a.screen<Form9>().Command2.Click(); },
                    [](App& a) -> Form& { return a.screen<Form5>(); },
                    [](App& a) -> Grid& { return a.screen<Form5>().MSFlexGrid1; },
                    [](App& a) -> Label& { return a.screen<Form5>().Label4; },
                    [](App& a) -> Form& { return a.screen<Form12>(); },
                    [](App& a) -> Grid& { return a.screen<Form12>().MSFlexGrid1; },
                    Form12HandOver,
                    {"コード", "科目", "金額"},
                    {700, 3720, 1500},
                    {"ｺｰﾄﾞ", "勘定科目", "残高", "ｺｰﾄﾞ", "勘定科目", "残高"},
                    {700, 3270, 1500, 700, 3270, 1500},
                    2,
                    {2, 5},
                    true},
        MonthlyPair{"Taxed",
                    Book::Taxed,
                    [](App& a) -> Form& { return a.screen<Form26>(); },
                    [](App& a) { a.screen<Form26>().Command2.Click(); },
                    [](App& a) -> Form& { return a.screen<Form29>(); },
                    [](App& a) -> Grid& { return a.screen<Form29>().MSFlexGrid1; },
                    [](App& a) -> Label& { return a.screen<Form29>().Label3; },
                    [](App& a) -> Form& { return a.screen<Form30>(); },
                    [](App& a) -> Grid& { return a.screen<Form30>().MSFlexGrid1; },
                    Form30HandOver,
                    {"コード", "科目", "消費税", "金額"},
                    {700, 4620, 0, 1500},
                    {"ｺｰﾄﾞ", "勘定科目", "消費税", "残高", "ｺｰﾄﾞ", "勘定科目", "消費税", "残高"},
                    {700, 2640, 0, 1500, 600, 3000, 0, 1500},
                    3,
                    {3, 7},
                    false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class MonthlyStatementScreens : public testing::AppTest {};

// A hand-edited taxed line that lacks its fourth cell would leave the month
// computed last in the statement; its amount goes all the same.
TEST_F(MonthlyStatementScreens, TaxedMonthlyPreparationEmptiesAmountsOfLinesWithoutTheirFourthCell) {
  auto lines = PLAccountLines(Book::Taxed);
  // Dropping each line's last character ends it at the third cell, as the comment's example line
  // shows.
  for (std::string& line : lines) line.pop_back();  // "700\t賃貸料\t課税"
  data.Write("data03p2.txt", FileText(lines));
  Grid& grid = app.screen<Form29>().MSFlexGrid1;
  // Every amount cell is filled first, so an empty cell afterwards proves that preparation cleared
  // it.
  for (int row = 1; row <= 24; ++row) grid.setTextMatrix(row, 3, "1,080");

  app.screen<Form26>().Command2.Click();

  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(grid.TextMatrix(row, 2), "課税");
    EXPECT_EQ(grid.TextMatrix(row, 3), "") << "line " << row;
  }
}

// The hand-over labels start with their own names; only the hint is shown.
// The month slots, never shown, start named after themselves; the hint, the
// last of the labels and the only one shown, starts empty.
TEST_F(MonthlyStatementScreens, BalanceSheetsStartWithTheirSlotsNamedAfterThemselvesAndNoHint) {
  for (auto handOver : {Form12HandOver, Form30HandOver}) {
    const std::vector<Label*> labels = handOver(app);
    // Every label but the last is a month slot.
    for (std::size_t slot = 0; slot + 1 < labels.size(); ++slot) {
      EXPECT_EQ(labels[slot]->Caption(), labels[slot]->Name());
      EXPECT_FALSE(labels[slot]->Visible()) << labels[slot]->Name();
    }
    EXPECT_EQ(labels.back()->Caption(), "");
    EXPECT_TRUE(labels.back()->Visible());
  }
}

}  // namespace
}  // namespace ledgerdesk
