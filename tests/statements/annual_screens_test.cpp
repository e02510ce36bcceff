#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/form13.h"
#include "shell/form19.h"
#include "shell/form37.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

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

class AnnualScreens : public testing::AppTest {};

TEST_F(AnnualScreens, ProfitAndLossScreensAreLaidOutOnCreation) {
  const Form10& plain = app.screen<Form10>();
  EXPECT_EQ(plain.Caption(), "Form10");
  EXPECT_EQ(Row(plain.MSFlexGrid1, 0), (std::vector<std::string>{"コード", "科目", "金額"}));
  EXPECT_EQ(Widths(plain.MSFlexGrid1), (std::vector<int>{700, 3720, 1500}));
  EXPECT_EQ(plain.MSFlexGrid1.Rows(), 25);
  EXPECT_EQ(Items(plain.List1), (std::vector<std::string>{"650,000", "100,000"}));
  EXPECT_EQ(plain.List1.ListIndex(), -1);
  EXPECT_EQ(plain.Command1.Caption(), "Ｏ  Ｋ");
  EXPECT_EQ(plain.Command2.Caption(), "Ｏ　Ｋ");
  EXPECT_EQ(plain.Label5.Caption(), "貸借対照表は 　 次ページ");

  const Form27& taxed = app.screen<Form27>();
  EXPECT_EQ(taxed.Caption(), "Form27");
  EXPECT_EQ(Row(taxed.MSFlexGrid1, 0),
            (std::vector<std::string>{"コードNO", "勘定科目", "消費税", "金額"}));
  EXPECT_EQ(Widths(taxed.MSFlexGrid1), (std::vector<int>{700, 3720, 0, 1500}));
  EXPECT_EQ(Items(taxed.List1), (std::vector<std::string>{"650,000", "100,000"}));
  EXPECT_EQ(taxed.Label5.Caption(), "貸借対照表は次ページ");
}

TEST_F(AnnualScreens, BalanceSheetScreensAreLaidOutOnCreation) {
  const Form11& plain = app.screen<Form11>();
  EXPECT_EQ(Row(plain.MSFlexGrid1, 0),
            (std::vector<std::string>{"ＮＯ", "勘定科目", "残高", "ＮＯ", "勘定科目", "残高"}));
  EXPECT_EQ(Widths(plain.MSFlexGrid1), (std::vector<int>{700, 2640, 1500, 700, 3000, 1500}));
  EXPECT_EQ(Row(plain.MSFlexGrid1, 1), (std::vector<std::string>{"100", "", "", "", "", ""}));
  EXPECT_EQ(plain.MSFlexGrid1.TextMatrix(25, 0), "340");
  EXPECT_EQ(plain.Command1.Caption(), "Ｏ　Ｋ");

  const Form28& taxed = app.screen<Form28>();
  EXPECT_EQ(Row(taxed.MSFlexGrid1, 0), (std::vector<std::string>{"ｺｰﾄﾞ", "勘定科目", "消費税", "残高",
                                                                 "ｺｰﾄﾞ", "勘定科目", "消費税", "残高"}));
  EXPECT_EQ(Widths(taxed.MSFlexGrid1),
            (std::vector<int>{700, 2640, 0, 1500, 700, 3000, 0, 1500}));
  EXPECT_EQ(taxed.MSFlexGrid1.TextMatrix(24, 0), "330");
  EXPECT_EQ(taxed.MSFlexGrid1.TextMatrix(24, 4), "");
  EXPECT_EQ(taxed.Command1.Caption(), "ＯＫ");
}

// ---------------------------------------------------------------------------
// The special deduction on the screens.

struct PLScreen {
  const char* name;
  std::function<Grid&(App&)> grid;
  std::function<ListBox&(App&)> list;
  int amount;
};

void PrintTo(const PLScreen& screen, std::ostream* out) { *out << screen.name; }

class DeductionList : public testing::AppTest, public ::testing::WithParamInterface<PLScreen> {
 protected:
  Grid& grid() { return GetParam().grid(app); }
  ListBox& list() { return GetParam().list(app); }
  std::string Amount(int row) { return grid().TextMatrix(row, GetParam().amount); }
  void Choose(int index) {
    list().setListIndex(index);
    list().Click();
  }
};

TEST_P(DeductionList, WritesLinesTwentyTwoAndThreeFromLineTwentyOne) {
  grid().setTextMatrix(21, GetParam().amount, "1,234,567");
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
  grid().setTextMatrix(21, GetParam().amount, "1,234,567");
  Choose(1);
  grid().setTextMatrix(21, GetParam().amount, "300,000");
  EXPECT_EQ(Amount(23), "1,134,567");
  Choose(1);
  EXPECT_EQ(Amount(22), "100,000");
  EXPECT_EQ(Amount(23), "200,000");
}

TEST_P(DeductionList, IsRefusedUntilTheFiguresAreShown) {
  for (const char* income : {"", "abc"}) {
    grid().setTextMatrix(21, GetParam().amount, income);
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
    ::testing::Values(PLScreen{"Plain", [](App& a) -> Grid& { return a.screen<Form10>().MSFlexGrid1; },
                               [](App& a) -> ListBox& { return a.screen<Form10>().List1; }, 2},
                      PLScreen{"Taxed", [](App& a) -> Grid& { return a.screen<Form27>().MSFlexGrid1; },
                               [](App& a) -> ListBox& { return a.screen<Form27>().List1; }, 3}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---------------------------------------------------------------------------
// Navigation.

TEST_F(AnnualScreens, NextPageShowsTheBalanceSheetAndHandsNothingOver) {
  auto& plain = app.screen<Form10>();
  plain.Show();
  plain.Command2.Click();
  EXPECT_FALSE(plain.Visible());
  EXPECT_TRUE(app.screen<Form11>().Visible());
  EXPECT_EQ(app.screen<Form11>().MSFlexGrid1.TextMatrix(24, 5), "");

  auto& taxed = app.screen<Form27>();
  taxed.Show();
  taxed.Command2.Click();
  EXPECT_FALSE(taxed.Visible());
  EXPECT_TRUE(app.screen<Form28>().Visible());
}

TEST_F(AnnualScreens, BalanceSheetsLeadBackToTheirBookMenu) {
  auto& plain = app.screen<Form11>();
  plain.Show();
  plain.Command2.Click();
  EXPECT_FALSE(plain.Visible());
  EXPECT_TRUE(app.screen<Form13>().Visible());

  auto& taxed = app.screen<Form28>();
  taxed.Show();
  taxed.Command2.Click();
  EXPECT_FALSE(taxed.Visible());
  EXPECT_TRUE(app.screen<Form19>().Visible());
}

TEST_F(AnnualScreens, SupportButtonsOpenTheSupportCorner) {
  auto& pl = app.screen<Form10>();
  pl.Show();
  pl.Command5.Click();
  EXPECT_FALSE(pl.Visible());
  EXPECT_TRUE(app.screen<Form37>().Visible());

  app.screen<Form37>().Hide();
  auto& bs = app.screen<Form11>();
  bs.Show();
  bs.Command5.Click();
  EXPECT_FALSE(bs.Visible());
  EXPECT_TRUE(app.screen<Form37>().Visible());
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
  int titles;                            // how often the title is placed
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class AnnualPrint : public testing::AppTest, public ::testing::WithParamInterface<PrintCase> {
 protected:
  Grid& grid() { return GetParam().grid(app); }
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
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.titles) + grid().Rows() * c.xs.size());
  for (int t = 0; t < c.titles; ++t) {
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].text, c.title);
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].x, 3900);
    EXPECT_EQ(texts[static_cast<std::size_t>(t)].y, 1000);
  }
  EXPECT_EQ(desktop.PrintedLine(0, 0, 1500), c.header);
  const int dataY = 1500 + c.dataRow * Printer::kLineHeight;
  EXPECT_EQ(desktop.PrintedLine(0, 0, dataY), c.printedData);
  for (std::size_t i = 0; i < c.xs.size(); ++i) {
    const auto& piece = texts[static_cast<std::size_t>(c.titles) + i];
    EXPECT_EQ(piece.x, c.xs[i]) << i;
    EXPECT_EQ(piece.y, 1500);
  }
  std::vector<int> dataXs;
  for (const auto& piece : texts) {
    if (piece.y == dataY) dataXs.push_back(piece.x);
  }
  EXPECT_EQ(dataXs, c.xs);
}

TEST_P(AnnualPrint, ACancelPrintsNothingAndKeepsNoDocument) {
  Fill();
  desktop.AnswerPrinterDialog(false);
  GetParam().print(app);
  EXPECT_TRUE(desktop.Documents().empty());
  EXPECT_FALSE(app.printer().HasPendingDocument());
  // The next print starts on a clean page: the cancelled title is not on it.
  desktop.AnswerPrinterDialog(true);
  GetParam().print(app);
  ASSERT_EQ(desktop.Documents().size(), 1u);
  EXPECT_EQ(desktop.PrintedTexts().size(),
            static_cast<std::size_t>(GetParam().titles) + grid().Rows() * GetParam().xs.size());
}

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
