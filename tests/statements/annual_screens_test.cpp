/*
 * Tests each book's annual profit-and-loss and balance-sheet screens: their layout on creation,
 * the special-deduction list, moving between screens, and printing. AnnualBook bundles per-book
 * accessors as lambdas taking the App, so one parameterized test body can drive both books. Each
 * test resolves screens in its own app. PrintCase holds each screen's expected printed positions
 * and texts, which the print test checks against the desktop's recorded output.
 */
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shell/form13.h"
#include "shell/form19.h"
#include "shell/form37.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/statement_parts.h"
#include "support/both_books.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// Reads every column of one row, header row 0 included when asked.
std::vector<std::string> Row(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
  return cells;
}

std::vector<int> Widths(const Grid& grid) {
  std::vector<int> widths;
  for (int col = 0; col < grid.Cols(); ++col) widths.push_back(grid.ColWidth(col));
  return widths;
}

std::vector<std::string> Items(const ListBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

// Holds the tests that need both books' screens at once instead of one parameterized case.
class AnnualScreens : public testing::AppTest {};

// Each book's annual screens, as a test reaches them.
struct AnnualBook {
  Book book;
  std::function<Form&(App&)> pl;
  std::function<Form&(App&)> sheet;
  std::function<Form&(App&)> menu;
  std::function<Grid&(App&)> plGrid;
  std::function<Grid&(App&)> sheetGrid;
  std::function<ListBox&(App&)> deductions;
  std::function<CommandButton&(App&)> plCompute;
  std::function<CommandButton&(App&)> plNextPage;
  std::function<const Label&(App&)> nextPageNote;  // where the profit and loss says what follows
  std::function<CommandButton&(App&)> sheetOk;
  std::function<CommandButton&(App&)> sheetMenu;
};

// Maps a book's screen types to accessors. Menu is the screen the sheet's Command2 returns to:
// Form13 for the plain book and Form19 for the taxed one.
template <typename PL, typename Sheet, typename Menu>
AnnualBook AnnualScreensOf(Book book) {
  return {book,
          [](App& a) -> Form& { return a.screen<PL>(); },
          [](App& a) -> Form& { return a.screen<Sheet>(); },
          [](App& a) -> Form& { return a.screen<Menu>(); },
          [](App& a) -> Grid& { return a.screen<PL>().MSFlexGrid1; },
          [](App& a) -> Grid& { return a.screen<Sheet>().MSFlexGrid1; },
          [](App& a) -> ListBox& { return a.screen<PL>().List1; },
          [](App& a) -> CommandButton& { return a.screen<PL>().Command1; },
          [](App& a) -> CommandButton& { return a.screen<PL>().Command2; },
          [](App& a) -> const Label& { return a.screen<PL>().Label5; },
          [](App& a) -> CommandButton& { return a.screen<Sheet>().Command1; },
          [](App& a) -> CommandButton& { return a.screen<Sheet>().Command2; }};
}

// Built once and shared by all tests. The lambdas hold no app of their own and act on the App
// passed to each call.
const AnnualBook& AnnualBookOf(Book book) {
  static const AnnualBook plain = AnnualScreensOf<Form10, Form11, Form13>(Book::Plain);
  static const AnnualBook taxed = AnnualScreensOf<Form27, Form28, Form19>(Book::Taxed);
  return book == Book::Plain ? plain : taxed;
}

// What a book's annual screens show when they are made.
struct AnnualLayoutCase {
  Book book;
  std::vector<std::string> plHeader;
  std::vector<int> plWidths;
  std::string nextPageNote;
  std::vector<std::string> sheetHeader;
  std::vector<int> sheetWidths;
  std::string sheetOk;
};

// Names each parameterized case in gtest output by its book.
void PrintTo(const AnnualLayoutCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

class AnnualLayout : public testing::AppTest,
                     public ::testing::WithParamInterface<AnnualLayoutCase> {};

// On creation the caption equals the form name. The grid has 25 rows, a header plus 24 lines, and
// the list shows two deductions with none selected (-1).
TEST_P(AnnualLayout, TheProfitAndLossIsLaidOutOnCreation) {
  const AnnualLayoutCase& c = GetParam();
  const AnnualBook& screens = AnnualBookOf(c.book);
  const Form& pl = screens.pl(app);
  EXPECT_EQ(pl.Caption(), pl.Name());
  const Grid& grid = screens.plGrid(app);
  EXPECT_EQ(Row(grid, 0), c.plHeader);
  EXPECT_EQ(Widths(grid), c.plWidths);
  EXPECT_EQ(grid.Rows(), 25);
  EXPECT_EQ(Items(screens.deductions(app)), (std::vector<std::string>{"650,000", "100,000"}));
  EXPECT_EQ(screens.deductions(app).ListIndex(), -1);
  EXPECT_EQ(screens.nextPageNote(app).Caption(), c.nextPageNote);
  // The two "ＯＫ", the figures' and the next page's, told apart by their
  // blanks.
  EXPECT_EQ(screens.plCompute(app).Caption(), "Ｏ  Ｋ");
  EXPECT_EQ(screens.plNextPage(app).Caption(), "Ｏ　Ｋ");
}

// Both sheets list the codes of their rows from 100 to 340, the totals'.
TEST_P(AnnualLayout, TheBalanceSheetIsLaidOutOnCreation) {
  const AnnualLayoutCase& c = GetParam();
  const AnnualBook& screens = AnnualBookOf(c.book);
  const Grid& grid = screens.sheetGrid(app);
  EXPECT_EQ(Row(grid, 0), c.sheetHeader);
  EXPECT_EQ(Widths(grid), c.sheetWidths);
  // The sheet's first line is blank except for its left code "100".
  std::vector<std::string> firstRow(static_cast<std::size_t>(grid.Cols()), "");
  firstRow[0] = "100";
  EXPECT_EQ(Row(grid, 1), firstRow);
  EXPECT_EQ(grid.TextMatrix(24, 0), "330");
  EXPECT_EQ(grid.TextMatrix(25, 0), "340");
  // Row 24 has a left code, 330, but no right-hand code.
  EXPECT_EQ(grid.TextMatrix(24, StatementPartsOf(c.book).annualBalanceSheet.right.code), "");
  EXPECT_EQ(screens.sheetOk(app).Caption(), c.sheetOk);
}

// The taxed layouts have zero-width tax columns in both grids.
INSTANTIATE_TEST_SUITE_P(
    Books, AnnualLayout,
    ::testing::Values(
        AnnualLayoutCase{Book::Plain,
                         {"コード", "科目", "金額"},
                         {700, 3720, 1500},
                         "貸借対照表は 　 次ページ",
                         {"ＮＯ", "勘定科目", "残高", "ＮＯ", "勘定科目", "残高"},
                         {700, 2640, 1500, 700, 3000, 1500},
                         "Ｏ　Ｋ"},
        AnnualLayoutCase{Book::Taxed,
                         {"コードNO", "勘定科目", "消費税", "金額"},
                         {700, 3720, 0, 1500},
                         "貸借対照表は次ページ",
                         {"ｺｰﾄﾞ", "勘定科目", "消費税", "残高", "ｺｰﾄﾞ", "勘定科目", "消費税", "残高"},
                         {700, 2640, 0, 1500, 700, 3000, 0, 1500},
                         "ＯＫ"}),
    [](const auto& test) { return std::string(testing::BookNameOf(test.param.book)); });

// ---------------------------------------------------------------------------
// The special deduction on the screens.

struct PLScreen {
  const char* name;
  Book book;
  std::function<Grid&(App&)> grid;
  std::function<ListBox&(App&)> list;
  // Index of the amount column: 2 in the plain P&L, 3 in the taxed one.
  int amount;
};

void PrintTo(const PLScreen& screen, std::ostream* out) { *out << screen.name; }

class DeductionList : public testing::AppTest, public ::testing::WithParamInterface<PLScreen> {
 protected:
  Grid& grid() { return GetParam().grid(app); }
  ListBox& list() { return GetParam().list(app); }
  std::string Amount(int row) { return grid().TextMatrix(row, GetParam().amount); }
  // Line 21 showing `income` as the profit and loss's presses leave it: the
  // cell, and the income they hand over (BookState::annualIncome).
  void ShowIncome(const std::string& income) {
    grid().setTextMatrix(21, GetParam().amount, income);
    app.book(GetParam().book).annualIncome.Set(income);
  }
  void Choose(int index) {
    // Sets the index and then fires Click, which is the event that applies the deduction.
    list().setListIndex(index);
    list().Click();
  }
};

TEST_P(DeductionList, WritesLinesTwentyTwoAndThreeFromLineTwentyOne) {
  ShowIncome("1,234,567");
  Choose(0);
  EXPECT_EQ(Amount(22), "650,000");
  EXPECT_EQ(Amount(23), "584,567");
  Choose(1);
  EXPECT_EQ(Amount(22), "100,000");
  EXPECT_EQ(Amount(23), "1,134,567");
  EXPECT_TRUE(desktop.Messages().empty());
}

// A second click on the item already selected applies it again, to the
// figure line 21 holds now.
TEST_P(DeductionList, EveryClickAppliesTheItemAlsoTheSelectedOne) {
  ShowIncome("1,234,567");
  Choose(1);
  ShowIncome("300,000");
  EXPECT_EQ(Amount(23), "1,134,567");
  Choose(1);
  EXPECT_EQ(Amount(22), "100,000");
  EXPECT_EQ(Amount(23), "200,000");
}

TEST_P(DeductionList, IsRefusedUntilTheFiguresAreShown) {
  // Both an empty income and a non-numeric one are refused the same way.
  for (const char* income : {"", "abc"}) {
    ShowIncome(income);
    grid().setTextMatrix(22, GetParam().amount, "old 22");
    grid().setTextMatrix(23, GetParam().amount, "old 23");
    const std::size_t before = desktop.Messages().size();
    Choose(0);
    ASSERT_EQ(desktop.Messages().size(), before + 1) << income;
    EXPECT_EQ(desktop.Messages().back().text, "まず、「金額」ボタンを押して金額を表示させてください。");
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(Amount(21), income);
    EXPECT_EQ(Amount(22), "old 22");
    EXPECT_EQ(Amount(23), "old 23");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Books, DeductionList,
    ::testing::Values(PLScreen{"Plain", Book::Plain, [](App& a) -> Grid& { return a.screen<Form10>().MSFlexGrid1; },
                               [](App& a) -> ListBox& { return a.screen<Form10>().List1; }, 2},
                      PLScreen{"Taxed", Book::Taxed, [](App& a) -> Grid& { return a.screen<Form27>().MSFlexGrid1; },
                               [](App& a) -> ListBox& { return a.screen<Form27>().List1; }, 3}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------------------
// Navigation.

class AnnualNavigation : public testing::AppTest, public ::testing::WithParamInterface<Book> {};

TEST_P(AnnualNavigation, NextPageShowsTheBalanceSheetAndHandsNothingOver) {
  const AnnualBook& screens = AnnualBookOf(GetParam());
  Form& pl = screens.pl(app);
  pl.Show();
  screens.plNextPage(app).Click();
  EXPECT_FALSE(pl.Visible());
  EXPECT_TRUE(screens.sheet(app).Visible());
  const AnnualBalanceSheetLayout& layout = StatementPartsOf(GetParam()).annualBalanceSheet;
  // The sheet's row 24 right amount stays blank, so moving to the next page carries no figure
  // across.
  EXPECT_EQ(screens.sheetGrid(app).TextMatrix(24, layout.right.amount), "");
}

TEST_P(AnnualNavigation, TheBalanceSheetLeadsBackToItsBooksMenu) {
  const AnnualBook& screens = AnnualBookOf(GetParam());
  Form& sheet = screens.sheet(app);
  sheet.Show();
  screens.sheetMenu(app).Click();
  EXPECT_FALSE(sheet.Visible());
  EXPECT_TRUE(screens.menu(app).Visible());
}

INSTANTIATE_TEST_SUITE_P(Books, AnnualNavigation, testing::kBothBooks, testing::BookName);

// The plain book's annual statements lead to the support corner (the taxed
// ones have no such button).
TEST_F(AnnualScreens, ThePlainSupportButtonsOpenTheSupportCorner) {
  for (const auto& [screen, support] : std::initializer_list<std::pair<Form*, CommandButton*>>{
           {&app.screen<Form10>(), &app.screen<Form10>().Command5},
           {&app.screen<Form11>(), &app.screen<Form11>().Command5}}) {
    SCOPED_TRACE(screen->Name());
    // Hidden first, so its visibility afterwards can only come from the click.
    app.screen<Form37>().Hide();
    screen->Show();
    support->Click();
    EXPECT_FALSE(screen->Visible());
    EXPECT_TRUE(app.screen<Form37>().Visible());
  }
}

// ---------------------------------------------------------------------------
// Printing.

struct PrintCase {
  const char* name;
  std::function<Grid&(App&)> grid;
  std::function<void(App&)> print;
  std::string title;
  std::vector<int> xs;
  std::vector<std::string> header;
  int dataRow;
  std::vector<std::string> dataCells;    // written into the data row
  std::vector<std::string> printedData;  // what the data row prints
  // Each balance sheet places its title twice; each profit and loss places it once.
  int titles;                            // how often the title is placed
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class AnnualPrint : public testing::AppTest, public ::testing::WithParamInterface<PrintCase> {
 protected:
  Grid& grid() { return GetParam().grid(app); }
  // dataCells needs one entry per grid column.
  void Fill() {
    for (int col = 0; col < grid().Cols(); ++col) {
      grid().setTextMatrix(GetParam().dataRow, col, GetParam().dataCells[static_cast<std::size_t>(col)]);
    }
  }
};

TEST_P(AnnualPrint, PrintsTheTitleThenEveryRowAtItsPositions) {
  const PrintCase& c = GetParam();
  Fill();
  desktop.AnswerPrinterDialog(true);
  c.print(app);
  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  // One piece per printed column on every row, header included, plus the titles. For Form10 that
  // is 1 + 25 × 3 = 76. Taxed grids print fewer columns than they have.
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.titles) + grid().Rows() * c.xs.size());
  for (int t = 0; t < c.titles; ++t) {
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].text, c.title);
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].x, 3900);
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].y, 1000);
  }
  EXPECT_EQ(desktop.PrintedLine(0, 0, 1500), c.header);
  // Row r prints at 1500 + r × line height, so the header prints at 1500.
  const int dataY = 1500 + c.dataRow * Printer::kLineHeight;
  EXPECT_EQ(desktop.PrintedLine(0, 0, dataY), c.printedData);
  for (std::size_t i = 0; i < c.xs.size(); ++i) {
    // The pieces right after the titles are the header row's, in xs order.
    const auto& piece = texts[static_cast<std::size_t>(c.titles) + i];
    EXPECT_EQ(piece.x, c.xs[i]) << i;
    EXPECT_EQ(piece.y, 1500);
  }
  std::vector<int> dataXs;
  for (const auto& piece : texts) {
    if (piece.y == dataY) dataXs.push_back(piece.x);
  }
  // The data row prints at the same x positions as the header.
  EXPECT_EQ(dataXs, c.xs);
}

// Codes print with two leading spaces and amounts are right-aligned, "0" becoming "     0". The
// taxed screens skip their tax columns. The plain sheet cuts a name to 9 characters, while the
// taxed sheet prints it whole.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnnualPrint,
    ::testing::Values(
        // A 13-character amount prints whole; a name past 15 characters is cut.
        PrintCase{"Form10",
                  [](App& a) -> Grid& { return a.screen<Form10>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form10>().Command3.Click(); },
                  "年次損益計算書",
                  {900, 1900, 5900},
                  {"  コード", "科目", "     金額"},
                  24,
                  {"930", "土地を取得するために要した負債の利子の額", "1,234,567,890"},
                  {"  930", "土地を取得するために要した負債", "1,234,567,890"},
                  1},
        PrintCase{"Form27",
                  [](App& a) -> Grid& { return a.screen<Form27>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form27>().Command3.Click(); },
                  "損益計算書",
                  {900, 1900, 5900},
                  {"コードNO", "勘定科目", "     金額"},
                  1,
                  {"700", "賃貸料", "課税", "-123,456,789"},
                  {"  700", "賃貸料", "-123,456,789"},
                  1},
        PrintCase{"Form11",
                  [](App& a) -> Grid& { return a.screen<Form11>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form11>().Command3.Click(); },
                  "貸借対照表",
                  {900, 1900, 3600, 5100, 6100, 8800},
                  {"   ＮＯ", "勘定科目", "     残高", "   ＮＯ", "勘定科目", "     残高"},
                  24,
                  {"330", "事業主貸", "0", "630", "青色申告特別控除前の所得金額", "1,234,567,890"},
                  {"  330", "事業主貸", "     0", "  630", "青色申告特別控除前", "1,234,567,890"},
                  2},
        PrintCase{"Form28",
                  [](App& a) -> Grid& { return a.screen<Form28>().MSFlexGrid1; },
                  [](App& a) { a.screen<Form28>().Command3.Click(); },
                  "貸借対照表",
                  {900, 1900, 3600, 5100, 6100, 8800},
                  {" ｺｰﾄﾞ", "勘定科目", "     残高", " ｺｰﾄﾞ", "勘定科目", "     残高"},
                  24,
                  {"330", "事業主貸", "課税", "1,234,567", "630", "青色申告特別控除前の所得金額", "",
                   "-2,147,483,648"},
                  {"  330", "事業主貸", "  1,234,567", "  630", "青色申告特別控除前の所得金額",
                   "-2,147,483,648"},
                  2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace ledgerdesk
