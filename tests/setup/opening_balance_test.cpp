// The two balance-sheet account screens (plain Form6, taxed Form20): each test
// runs on both books where the rule is the same.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/error_words.h"

#include "app/screen.h"
#include "books/journal_layout.h"
#include "books/account_tables.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/recording_file_probe.h"
#include "setup/account_test_support.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;

// One book's balance-sheet screen, seen through the roles its widgets play.
struct BalanceSheetScreen {
  // Holds references into a screen owned by the App passed to Open, so a BalanceSheetScreen must
  // not outlive that App.
  Form& form;
  Grid& grid;
  // nameCodes and amountCodes are the two code lists of the registration rows; name and amount are
  // the text boxes their buttons read.
  ListBox& nameCodes;
  TextBox& name;
  CommandButton& registerName;
  ListBox& amountCodes;
  TextBox& amount;
  CommandButton& registerAmount;
  // The label that shows "貸借があいません" when the last totals disagree.
  Label& warning;
  CommandButton& save;
  CommandButton& nextPage;
  CommandButton& reload;
  CommandButton& menu;
  CommandButton& print;
  // The table's data file, relative to the test data folder.
  std::string file;
  // Grid columns of the left and right opening balances: 2 and 5 in the plain book, 3 and 7 in the
  // taxed one, where a tax-class column sits before each amount.
  int leftAmount;
  int rightAmount;
};

// Maps each book's widgets to their roles; the two screens use different command numbers for the
// same role, e.g. "register name" is Command2 on Form6 but Command1 on Form20.
BalanceSheetScreen Open(App& app, Book book) {
  if (book == Book::Plain) {
    Form6& f = app.screen<Form6>();
    return {f,          f.MSFlexGrid1, f.List1,    f.Text1,    f.Command2, f.List2,
            f.Text2,    f.Command3,    f.Label2,   f.Command5, f.Command1, f.Command4,
            f.Command6, f.Command7,    "data03b.txt", 2,       5};
  }
  Form20& f = app.screen<Form20>();
  return {f,          f.MSFlexGrid1, f.List1,    f.Text1,    f.Command1, f.List2,
          f.Text2,    f.Command2,    f.Label8,   f.Command7, f.Command3, f.Command6,
          f.Command4, f.Command5,    "data03b2.txt", 3,      7};
}

// The screen that "次 頁" must show for each book.
Form& NextPageOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<Form7>();
  return app.screen<Form21>();
}

// The menu screen that the menu button must show for each book.
Form& MenuOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<Form13>();
  return app.screen<Form19>();
}

class OpeningBalanceTest : public testing::AppTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool taxed() const { return book() == Book::Taxed; }
  // Built from Open when the fixture is constructed; base classes are initialized before members,
  // so the `app` of AppTest already exists here.
  BalanceSheetScreen screen{Open(app, GetParam())};

  // Types an amount for a code and presses the amounts row's button.
  void RegisterAmount(std::string_view code, std::string_view text) {
    // An ASSERT in a void helper returns only from this helper, so the calling test goes on after
    // a failed selection.
    ASSERT_TRUE(testing::Select(screen.amountCodes, code)) << code;
    screen.amount.setText(std::string(text));
    screen.registerAmount.Click();
  }
  const std::string& LeftTotal() const { return screen.grid.TextMatrix(kTotalsRow, screen.leftAmount); }
  const std::string& RightTotal() const {
    return screen.grid.TextMatrix(kTotalsRow, screen.rightAmount);
  }
};

INSTANTIATE_TEST_SUITE_P(Books, OpeningBalanceTest, testing::kBothBooks,
                         testing::BookName);

TEST_P(OpeningBalanceTest, AFreshScreenHoldsTheDefaults) {
  const Grid& g = screen.grid;
  // 26 rows: the header in row 0, then 25 account rows, the last of them the totals.
  ASSERT_EQ(g.Rows(), 26);
  // The taxed grid has one more column per side, the 消費税 class, which makes 8 against 6.
  ASSERT_EQ(g.Cols(), taxed() ? 8 : 6);
  EXPECT_EQ(screen.form.Caption(), taxed() ? "Form20" : "Form6");
  EXPECT_EQ(screen.warning.Caption(), "");
  EXPECT_EQ(screen.warning.ForeColor(), kRed);

  // Row by row, as the stored file shows it.
  const std::vector<std::string> lines = testing::StoredLines(g);
  // The stored lines leave out the header, so lines[i] is grid row i+1; lines[21] (code 310) is
  // row 22.
  ASSERT_EQ(lines.size(), 25u);
  if (!taxed()) {
    EXPECT_EQ(lines[0], "100\t現　金\t\t400\t借入金\t");
    EXPECT_EQ(lines[3], "130\tその他の預金\t\t430\t\t");
    EXPECT_EQ(lines[11], "210\t建物付属設備\t\t510\t\t");
    EXPECT_EQ(lines[18], "280\t\t\t580\t\t");
    // Codes 610 and 330 hold a fixed "0" as their balance in the defaults; codes 340 and 640 hold
    // the totals.
    EXPECT_EQ(lines[21], "310\t\t\t610\t事業主借\t0");
    EXPECT_EQ(lines[22], "320\t\t\t620\t元入金\t");
    EXPECT_EQ(lines[23], "330\t事業主貸\t0\t630\t青色申告特別控除前の所得金額\t0");
    EXPECT_EQ(lines[24], "340\t合　　計\t\t640\t合　計\t");
    EXPECT_EQ(g.TextMatrix(0, 0), "コードNO");
    EXPECT_EQ(g.TextMatrix(0, 4), "勘定科目");
    EXPECT_EQ(g.TextMatrix(0, 5), "開始残高");
    // Each name column has room for the longest name, 14 full-width characters.
    const std::vector<int> widths = {700, 2640, 1500, 700, 3000, 1500};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
  } else {
    EXPECT_EQ(lines[0], "100\t現　金\t不課税\t\t400\t借入金\t不課税\t");
    EXPECT_EQ(lines[3], "130\tその他の預金\t不課税\t\t430\t仮受消費税\t不課税\t");
    EXPECT_EQ(lines[4], "140\t受取手形\t不課税\t\t440\t\t不課税\t");
    EXPECT_EQ(lines[7], "170\t有価証券\t非課税\t\t470\t\t不課税\t");
    EXPECT_EQ(lines[10], "200\t建　物\t課税\t\t500\t\t不課税\t");
    EXPECT_EQ(lines[15], "250\t土　地\t非課税\t\t550\t\t不課税\t");
    EXPECT_EQ(lines[17], "270\t公共施設負担金\t課税\t\t570\t\t不課税\t");
    EXPECT_EQ(lines[18], "280\t仮払消費税\t不課税\t\t580\t\t不課税\t");
    EXPECT_EQ(lines[19], "290\t\t不課税\t\t590\t\t不課税\t");
    EXPECT_EQ(lines[21], "310\t\t不課税\t\t610\t事業主借\t不課税\t0");
    EXPECT_EQ(lines[23], "330\t事業主貸\t不課税\t0\t630\t青色申告特別控除前の所得金額\t不課税\t0");
    // The taxed totals row has empty class cells, unlike every account row.
    EXPECT_EQ(lines[24], "340\t合　　計\t\t\t640\t合　計\t\t");
    const std::vector<std::string> headers = {"ｺｰﾄﾞ", "勘定科目", "消費税", "開始残高",
                                              "ｺｰﾄﾞ", "勘定科目", "消費税", "開始残高"};
    // The taxed grid adds two 800-wide class columns; the name and amount widths match the plain
    // grid's.
    const std::vector<int> widths = {700, 2640, 800, 1500, 700, 3000, 800, 1500};
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(g.TextMatrix(0, c), headers[c]) << c;
      EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
    }
  }
}

TEST_P(OpeningBalanceTest, TheListsOfferTheirCodesInOrder) {
  const std::vector<std::string> names = testing::Items(screen.nameCodes);
  const std::vector<std::string> amounts = testing::Items(screen.amountCodes);
  if (!taxed()) {
    // The plain name list holds 23 codes: 280 to 320 (indices 0 to 4), then 430 onward up to 600,
    // leaving out the codes whose names are preset.
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[0], "280");
    EXPECT_EQ(names[4], "320");
    EXPECT_EQ(names[5], "430");
    EXPECT_EQ(names[22], "600");
    // Indices 22 and 23 hold 320 and 340, so the amount list skips 330, whose balance is fixed; it
    // still offers 340, which finds no cell.
    ASSERT_EQ(amounts.size(), 46u);
    EXPECT_EQ(amounts[0], "100");
    EXPECT_EQ(amounts[22], "320");
    EXPECT_EQ(amounts[23], "340");
    EXPECT_EQ(amounts[24], "400");
    EXPECT_EQ(amounts[44], "600");
    EXPECT_EQ(amounts[45], "620");
  } else {
    EXPECT_EQ(names, (std::vector<std::string>{"290", "300", "310", "320", "440", "450", "460",
                                               "470", "480", "490", "500", "510", "520", "530",
                                               "540", "550", "560", "570", "580", "590", "600"}));
    // The taxed amount list skips 280 and 430: index 17 is 270 and 18 is 290, index 25 is 420 and
    // 26 is 440.
    ASSERT_EQ(amounts.size(), 44u);
    EXPECT_EQ(amounts[17], "270");
    EXPECT_EQ(amounts[18], "290");
    EXPECT_EQ(amounts[22], "340");
    EXPECT_EQ(amounts[25], "420");
    EXPECT_EQ(amounts[26], "440");
    EXPECT_EQ(amounts[43], "620");
    const Form20& f = app.screen<Form20>();
    // Form20's class-code list offers exactly the same codes as its amount list.
    EXPECT_EQ(testing::Items(f.List4), amounts);
    EXPECT_EQ(testing::Items(f.List3), (std::vector<std::string>{"課税", "非課税", "免税", "不課税"}));
  }
  // Neither list starts with a selection.
  EXPECT_EQ(screen.nameCodes.ListIndex(), -1);
  EXPECT_EQ(screen.amountCodes.ListIndex(), -1);
}

// Which cell each registration reaches; none where the code finds no cell.
struct CellCase {
  Book book;
  const char* code;  // "" selects nothing
  // nullopt means the registration must leave every cell as it was.
  std::optional<CellRef> cell;
};

TEST_P(OpeningBalanceTest, ANameGoesToTheRowOfItsCode) {
  // Codes 100 to 340 take rows 1 to 25 on the left and 400 to 640 on the right, one row per step
  // of 10: plain 280 is (280−100)/10+1 = row 19, 430 is row 4; the taxed name column is 5 on the
  // right, not 4.
  const std::vector<CellCase> cases = {
      {Book::Plain, "280", CellRef{19, 1}}, {Book::Plain, "300", CellRef{21, 1}},
      {Book::Plain, "320", CellRef{23, 1}}, {Book::Plain, "430", CellRef{4, 4}},
      {Book::Plain, "450", CellRef{6, 4}},  {Book::Plain, "600", CellRef{21, 4}},
      {Book::Plain, "", std::nullopt},      {Book::Taxed, "290", CellRef{20, 1}},
      {Book::Taxed, "300", CellRef{21, 1}}, {Book::Taxed, "320", CellRef{23, 1}},
      {Book::Taxed, "440", CellRef{5, 5}},  {Book::Taxed, "600", CellRef{21, 5}},
      {Book::Taxed, "", std::nullopt},
  };
  for (const CellCase& c : cases) {
    // The case table covers both books; each parameter runs only its own rows.
    if (c.book != book()) continue;
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(testing::Select(screen.nameCodes, c.code));
    // Snapshot before the click, so the check below proves that at most the one expected cell
    // changed.
    const std::vector<std::string> before = testing::Cells(screen.grid);
    screen.name.setText("山田　商店");
    screen.registerName.Click();
    std::vector<std::string> expected = before;
    if (c.cell) testing::At(expected, screen.grid, c.cell->row, c.cell->col) = "山田　商店";
    EXPECT_EQ(testing::Cells(screen.grid), expected);
    // The name box is emptied after every registration, also when no cell was reached, as with "".
    EXPECT_EQ(screen.name.Text(), "");
  }
  if (taxed()) {
    // The new name keeps the row's class.
    EXPECT_EQ(screen.grid.TextMatrix(21, 2), "不課税");
  }
  // An empty box empties the name.
  ASSERT_TRUE(testing::Select(screen.nameCodes, "300"));
  screen.registerName.Click();
  EXPECT_EQ(screen.grid.TextMatrix(21, 1), "");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(OpeningBalanceTest, AnOpeningBalanceGoesToTheRowOfItsCodeAsTyped) {
  const std::vector<CellCase> cases = {
      {Book::Plain, "100", CellRef{1, 2}},  {Book::Plain, "300", CellRef{21, 2}},
      {Book::Plain, "310", CellRef{22, 2}}, {Book::Plain, "320", CellRef{23, 2}},
      {Book::Plain, "340", std::nullopt},   {Book::Plain, "400", CellRef{1, 5}},
      {Book::Plain, "430", CellRef{4, 5}},  {Book::Plain, "600", CellRef{21, 5}},
      {Book::Plain, "620", CellRef{23, 5}}, {Book::Plain, "", std::nullopt},
      {Book::Taxed, "100", CellRef{1, 3}},  {Book::Taxed, "270", CellRef{18, 3}},
      {Book::Taxed, "290", CellRef{20, 3}}, {Book::Taxed, "320", CellRef{23, 3}},
      {Book::Taxed, "340", std::nullopt},   {Book::Taxed, "400", CellRef{1, 7}},
      {Book::Taxed, "420", CellRef{3, 7}},  {Book::Taxed, "440", CellRef{5, 7}},
      {Book::Taxed, "600", CellRef{21, 7}}, {Book::Taxed, "620", CellRef{23, 7}},
      {Book::Taxed, "", std::nullopt},
  };
  for (const CellCase& c : cases) {
    if (c.book != book()) continue;
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(testing::Select(screen.amountCodes, c.code));
    const std::vector<std::string> before = testing::Cells(screen.grid);
    // The warning shows the book's state (BookState::openingUnbalanced).
    app.book(book()).openingUnbalanced.Set(true);
    ASSERT_EQ(screen.warning.Caption(), kUnbalancedWarning);
    // The amount is stored as typed, separators included, not reformatted.
    screen.amount.setText("1,500,000");
    screen.registerAmount.Click();
    std::vector<std::string> expected = before;
    if (c.cell) testing::At(expected, screen.grid, c.cell->row, c.cell->col) = "1,500,000";
    EXPECT_EQ(testing::Cells(screen.grid), expected);
    EXPECT_EQ(screen.amount.Text(), "");
    EXPECT_EQ(screen.warning.Caption(), "");
  }
  // Not checked here: any text is kept, to be read at "保　存".
  RegisterAmount("100", "abc");
  // The registration checks nothing: "abc" lands in the cell and no message is shown.
  EXPECT_EQ(screen.grid.TextMatrix(1, screen.leftAmount), "abc");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Calls the layout lookup directly: each code here must find no cell, whether its row is preset,
// fixed, the totals, or the code is not an exact match.
TEST(OpeningBalanceCell, CodesOutsideARegistrationsListFindNoCell) {
  const OpeningBalanceLayout& plain = PlainOpeningBalances();
  const OpeningBalanceLayout& taxed = TaxedOpeningBalances();
  struct Case {
    const OpeningBalanceLayout* layout;
    BalanceSheetField field;
    const char* code;
  };
  for (const Case& c : {
           Case{&plain, BalanceSheetField::Name, "270"},    // a preset name
           Case{&plain, BalanceSheetField::Name, "610"},
           Case{&plain, BalanceSheetField::Amount, "330"},  // fixed "0"
           Case{&plain, BalanceSheetField::Amount, "610"},
           Case{&plain, BalanceSheetField::Amount, "630"},
           Case{&plain, BalanceSheetField::Amount, "640"},
           Case{&plain, BalanceSheetField::Amount, " 100"},
           Case{&plain, BalanceSheetField::Amount, "0100"},
           Case{&taxed, BalanceSheetField::Name, "280"},    // 仮払消費税
           Case{&taxed, BalanceSheetField::Name, "430"},    // 仮受消費税
           Case{&taxed, BalanceSheetField::Amount, "280"},
           Case{&taxed, BalanceSheetField::Amount, "430"},
           Case{&taxed, BalanceSheetField::TaxClass, "340"},
           Case{&taxed, BalanceSheetField::TaxClass, "430"},
           Case{&taxed, BalanceSheetField::TaxClass, ""},
       }) {
    // The name field is checked against the name codes and both the amount and the class fields
    // against the amount codes, so the lists that drop 280 and 430 also bar their classes.
    const auto& accepted =
        c.field == BalanceSheetField::Name ? c.layout->nameCodes : c.layout->amountCodes;
    EXPECT_FALSE(OpeningBalanceCell(*c.layout, accepted, c.code, c.field).has_value()) << c.code;
  }
}

// A plain TEST that builds its own App, since only the taxed screen has a class row.
TEST(Form20, AClassGoesToTheRowOfItsCodeOrEmptiesIt) {
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  Form20& f = app.screen<Form20>();
  struct Case {
    const char* code;
    const char* taxClass;  // "" selects no class
    std::optional<CellRef> cell;
  };
  for (const Case& c : {
           // Code 250 is row 16 and its class column is 2; the second case selects no class over
           // the 課税 just written, which empties the cell.
           Case{"250", "課税", CellRef{16, 2}},
           Case{"250", "", CellRef{16, 2}},
           Case{"100", "免税", CellRef{1, 2}},
           Case{"320", "非課税", CellRef{23, 2}},
           Case{"400", "課税", CellRef{1, 6}},
           Case{"440", "", CellRef{5, 6}},
           Case{"620", "免税", CellRef{23, 6}},
           Case{"340", "課税", std::nullopt},
           Case{"", "課税", std::nullopt},
       }) {
    SCOPED_TRACE(std::string(c.code) + " " + c.taxClass);
    ASSERT_TRUE(testing::Select(f.List4, c.code));
    ASSERT_TRUE(testing::Select(f.List3, c.taxClass));
    // Filled so the checks below can show that the class button leaves the other boxes alone.
    f.Text1.setText("name");
    f.Text2.setText("100");
    const std::vector<std::string> before = testing::Cells(f.MSFlexGrid1);
    f.Command8.Click();
    std::vector<std::string> expected = before;
    if (c.cell) testing::At(expected, f.MSFlexGrid1, c.cell->row, c.cell->col) = c.taxClass;
    EXPECT_EQ(testing::Cells(f.MSFlexGrid1), expected);
    // Nothing is emptied and both selections stay.
    EXPECT_EQ(f.List4.Text(), c.code);
    EXPECT_EQ(f.List3.Text(), c.taxClass);
    EXPECT_EQ(f.Text1.Text(), "name");
    EXPECT_EQ(f.Text2.Text(), "100");
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// The totals of "保　存" for amounts typed into the summed and the left-out rows.
struct TotalsCase {
  const char* what;
  // The column in each CellRef picks a side, not a grid column: 0 is leftAmount, 1 is rightAmount.
  std::vector<std::pair<CellRef, const char*>> leftRightAmounts;  // col 0 left, 1 right
  const char* left;
  const char* right;
  bool warned;
};

TEST_P(OpeningBalanceTest, SaveTotalsTheSummedRowsAndWarnsWhenTheyDiffer) {
  const std::vector<TotalsCase> cases = {
      {"fresh table", {}, "0", "0", false},
      {"separators", {{{1, 0}, "1,000,000"}, {{23, 1}, "1000000"}}, "1000000", "1000000", false},
      {"halves to even", {{{1, 0}, "2.5"}, {{2, 0}, "3.5"}, {{23, 1}, "6"}}, "6", "6", false},
      {"negative amounts", {{{5, 0}, "-1,500"}, {{1, 1}, " -1500 "}}, "-1500", "-1500", false},
      {"left-out rows", {{{1, 0}, "3,000,000"}, {{24, 0}, "5"}, {{21, 1}, "3000000"},
                         {{22, 1}, "7"}, {{24, 1}, "9"}}, "3000000", "3000000", false},
      {"last summed rows", {{{23, 0}, "10"}, {{21, 1}, "4"}, {{23, 1}, "6"}}, "10", "10", false},
      {"unequal", {{{1, 0}, "3,000,000"}, {{1, 1}, "2,900,000"}}, "3000000", "2900000", true},
      {"blank cells count as 0", {{{1, 0}, " "}, {{1, 1}, ""}}, "0", "0", false},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new App for each case starts from the defaults; it shares desktop and data, so messages
    // add up across cases and the file is overwritten by each save.
    App fresh{desktop};
    BalanceSheetScreen s = Open(fresh, book());
    for (const auto& [cell, text] : c.leftRightAmounts) {
      s.grid.setTextMatrix(cell.row, cell.col == 0 ? s.leftAmount : s.rightAmount, text);
    }
    s.save.Click();
    EXPECT_EQ(s.grid.TextMatrix(kTotalsRow, s.leftAmount), c.left);
    EXPECT_EQ(s.grid.TextMatrix(kTotalsRow, s.rightAmount), c.right);
    EXPECT_EQ(s.warning.Caption(), c.warned ? "貸借があいません" : "");
    // Saved whether or not the sides agree, totals row included.
    const std::vector<std::string> stored = testing::SplitCrLf(data.Read(s.file));
    ASSERT_EQ(stored.size(), 25u);
    EXPECT_EQ(stored, testing::StoredLines(s.grid));
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(Form20, TheTaxAccountsCountInTheTotals) {
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  Form20& f = app.screen<Form20>();
  f.MSFlexGrid1.setTextMatrix(19, 3, "800");  // 仮払消費税
  f.MSFlexGrid1.setTextMatrix(4, 7, "700");   // 仮受消費税
  f.Command7.Click();
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(kTotalsRow, 3), "800");
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(kTotalsRow, 7), "700");
  EXPECT_EQ(f.Label8.Caption(), "貸借があいません");
}

TEST_P(OpeningBalanceTest, TheExampleTableIsStoredWithItsTotalsRow) {
  RegisterAmount("100", "1,000,000");
  RegisterAmount("620", "1000000");
  screen.save.Click();
  const std::string line25 = taxed() ? "340\t合　　計\t\t1000000\t640\t合　計\t\t1000000"
                                     : "340\t合　　計\t1000000\t640\t合　計\t1000000";
  const std::string stored = data.Read(screen.file);
  // Compares the end of the file: the totals line plus its CR LF, which shows that the totals row
  // is the last stored line.
  EXPECT_EQ(stored.substr(stored.size() - line25.size() - 2), line25 + "\r\n");
  EXPECT_EQ(screen.warning.Caption(), "");
  // Code page 932 on disk.
  EXPECT_NE(data.Bytes(screen.file).find("\x8c\xbb\x81\x40\x8b\xe0"), std::string::npos);  // 現　金
}

TEST_P(OpeningBalanceTest, AnUnreadableAmountOrAnOverflowChangesNothing) {
  struct Case {
    CellRef cell;  // col 0 left, 1 right
    const char* text;
  };
  // Each case is a list of cell edits applied together; the last three pass each cell alone but
  // overflow a 32-bit sum: 2,000,000,000 twice is above 2147483647, and −2147483648 − 1 is below
  // the least value.
  const std::vector<std::vector<Case>> cases = {
      {{{1, 0}, "abc"}},
      {{{23, 0}, "１００"}},  // full-width digits
      {{{23, 1}, "1,000円"}},
      {{{1, 0}, "1e3"}},
      {{{1, 1}, "3000000000"}},                                // beyond 32 bits in one cell
      {{{1, 0}, "2,000,000,000"}, {{2, 0}, "2,000,000,000"}},  // the sum overflows
      {{{1, 1}, "-2147483648"}, {{2, 1}, "-1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front().text);
    App fresh{desktop};
    BalanceSheetScreen s = Open(fresh, book());
    // What must stay: an unequal save's totals in the grid and the file, and its warning.
    s.grid.setTextMatrix(1, s.leftAmount, "20");
    s.grid.setTextMatrix(1, s.rightAmount, "10");
    s.save.Click();
    ASSERT_EQ(s.warning.Caption(), "貸借があいません");
    const std::string savedBytes = data.Bytes(s.file);
    for (const auto& [cell, text] : c) {
      s.grid.setTextMatrix(cell.row, cell.col == 0 ? s.leftAmount : s.rightAmount, text);
    }
    const std::vector<std::string> typed = testing::Cells(s.grid);
    const std::size_t seen = desktop.Messages().size();
    s.save.Click();
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_EQ(desktop.Messages().back().text, kInputErrorMessage);
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
    // The failing save must not even rewrite the totals row, which still holds 20 and 10.
    EXPECT_EQ(testing::Cells(s.grid), typed);  // the totals row too: 20 and 10
    EXPECT_EQ(s.grid.TextMatrix(kTotalsRow, s.leftAmount), "20");
    EXPECT_EQ(s.warning.Caption(), "貸借があいません");
    EXPECT_EQ(data.Bytes(s.file), savedBytes);
  }
}

TEST_P(OpeningBalanceTest, TheWarningGoesThroughAllItsStates) {
  EXPECT_EQ(screen.warning.Caption(), "");
  RegisterAmount("100", "5");
  screen.save.Click();
  EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
  // Reloads and page changes leave it; "次 頁" saves without recomputing.
  screen.reload.Click();
  EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
  screen.nextPage.Click();
  EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
  screen.form.Show();
  // Any opening-balance registration removes it, also one that stores nothing.
  RegisterAmount("340", "1");
  EXPECT_EQ(screen.warning.Caption(), "");
  screen.save.Click();
  EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
  // A save whose sides agree removes it.
  screen.grid.setTextMatrix(1, screen.rightAmount, "5");
  screen.save.Click();
  EXPECT_EQ(screen.warning.Caption(), "");
  EXPECT_EQ(LeftTotal(), "5");
  EXPECT_EQ(RightTotal(), "5");
}

TEST_P(OpeningBalanceTest, NextPageStoresTheTableAsItStandsAndGoesOn) {
  RegisterAmount("100", "7");
  screen.save.Click();
  // Changes row 1 after the save, so the totals row still says 7 while the cell holds 9.
  RegisterAmount("100", "9");  // not totalled
  screen.form.Show();
  screen.nextPage.Click();
  const std::vector<std::string> stored = testing::SplitCrLf(data.Read(screen.file));
  ASSERT_EQ(stored.size(), 25u);
  // "次 頁" stores the grid as it stands, with the stale total.
  EXPECT_EQ(stored, testing::StoredLines(screen.grid));
  EXPECT_EQ(LeftTotal(), "7");
  EXPECT_EQ(screen.grid.TextMatrix(1, screen.leftAmount), "9");
  EXPECT_TRUE(NextPageOf(app, book()).Visible());
  EXPECT_FALSE(screen.form.Visible());
}

TEST_P(OpeningBalanceTest, NextPageOnAFreshTableStoresEmptyTotals) {
  screen.nextPage.Click();
  const std::vector<std::string> stored = testing::SplitCrLf(data.Read(screen.file));
  ASSERT_EQ(stored.size(), 25u);
  // No save came before, so the totals cells are still empty in the stored line.
  EXPECT_EQ(stored[24], taxed() ? "340\t合　　計\t\t\t640\t合　計\t\t" : "340\t合　　計\t\t640\t合　計\t");
}

TEST_P(OpeningBalanceTest, MenuStoresNothingAndKeepsTheRegistrations) {
  // Puts known content in the file so the check below can prove that the menu button did not
  // store.
  data.Write(screen.file, "stored before\r\n");
  screen.form.Show();
  RegisterAmount("110", "300");
  screen.menu.Click();
  EXPECT_EQ(data.Read(screen.file), "stored before\r\n");
  EXPECT_TRUE(MenuOf(app, book()).Visible());
  EXPECT_FALSE(screen.form.Visible());
  EXPECT_EQ(screen.grid.TextMatrix(2, screen.leftAmount), "300");
}

TEST_P(OpeningBalanceTest, ReloadPastesTheFileOverTheRowsItReaches) {
  RegisterAmount("100", "1");
  RegisterAmount("110", "2");
  screen.save.Click();
  RegisterAmount("100", "unsaved");
  RegisterAmount("120", "unsaved too");
  screen.reload.Click();
  EXPECT_EQ(screen.grid.TextMatrix(1, screen.leftAmount), "1");
  // Row 3 goes back to the empty cell the saved file holds, so the unsaved text is lost.
  EXPECT_EQ(screen.grid.TextMatrix(3, screen.leftAmount), "");

  // A shorter file: the rows beyond it keep what they hold.
  const std::string line1 = taxed() ? "100\t現金\t課税\t5\t400\t借入\t課税\t5" : "100\t現金\t5\t400\t借入\t5";
  // A file of one line reaches only row 1; row 2 keeps "kept".
  data.Write(screen.file, CrLfLines({line1}));
  RegisterAmount("110", "kept");
  screen.reload.Click();
  EXPECT_EQ(screen.grid.TextMatrix(1, 1), "現金");
  EXPECT_EQ(screen.grid.TextMatrix(1, screen.leftAmount), "5");
  EXPECT_EQ(screen.grid.TextMatrix(2, screen.leftAmount), "kept");

  // A missing file changes nothing; the plain book loads it as a file without
  // lines, the taxed book also tells the user that there was nothing to load.
  const std::vector<std::string> before = testing::Cells(screen.grid);
  // Removing the file checks the missing-file path; both books keep every cell.
  std::filesystem::remove(data.Path(screen.file));
  screen.reload.Click();
  EXPECT_EQ(testing::Cells(screen.grid), before);
  if (taxed()) {
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_NE(desktop.Messages()[0].text.find("data03b2.txt"), std::string::npos);
    EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
  } else {
    EXPECT_TRUE(desktop.Messages().empty());
  }
  EXPECT_EQ(screen.warning.Caption(), "");

  // One that cannot be read is reported and changes nothing either.
  const std::size_t seen = desktop.Messages().size();
  // A directory at the file's path makes the reload fail to read.
  std::filesystem::create_directory(data.Path(screen.file));
  screen.reload.Click();
  EXPECT_EQ(testing::Cells(screen.grid), before);
  ASSERT_EQ(desktop.Messages().size(), seen + 1);
  EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
}

TEST_P(OpeningBalanceTest, AFileLongerThanTheTableFillsItsRowsAndIgnoresTheRest) {
  std::vector<std::string> lines = testing::StoredLines(screen.grid);
  ASSERT_EQ(lines.size(), 25u);
  const std::string totals = taxed() ? "340\t合計\t\t12\t640\t合計\t\t12" : "340\t合計\t12\t640\t合計\t12";
  lines[24] = totals;
  // Two extra lines past the 25 the table can hold, one of them empty.
  lines.push_back("extra\tline");
  lines.push_back("");
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  data.Write(screen.file, text);
  screen.reload.Click();
  EXPECT_EQ(screen.grid.TextMatrix(kTotalsRow, 1), "合計");
  EXPECT_EQ(LeftTotal(), "12");
  EXPECT_EQ(RightTotal(), "12");
  // The extra lines add no rows, and row 0 is not read from the file, so the header stays.
  EXPECT_EQ(screen.grid.Rows(), 26);
  EXPECT_EQ(screen.grid.TextMatrix(0, 0), taxed() ? "ｺｰﾄﾞ" : "コードNO");
}

TEST_P(OpeningBalanceTest, ASaveThatCannotWriteReportsItAndChangesNothing) {
  RegisterAmount("100", "5");
  screen.save.Click();  // totals 5 and 0, the warning up
  ASSERT_EQ(screen.warning.Caption(), "貸借があいません");
  // With this change a save would balance; the warning still up afterwards therefore proves that
  // the failed save did not recompute.
  screen.grid.setTextMatrix(1, screen.rightAmount, "5");  // a save now would balance
  // Removing the data folder makes every write fail.
  data.RemoveFolder();
  screen.form.Show();
  const std::vector<std::string> before = testing::Cells(screen.grid);

  for (CommandButton* button : {&screen.save, &screen.nextPage}) {
    SCOPED_TRACE(button->Caption());
    const std::size_t seen = desktop.Messages().size();
    // "次 頁" then asks whether to go on unstored: "いいえ" stays.
    if (button == &screen.nextPage) desktop.AnswerQuestion(false);
    button->Click();
    EXPECT_EQ(desktop.Questions().size(), button == &screen.nextPage ? 1u : 0u);
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_FALSE(desktop.Messages().back().text.empty());
    EXPECT_NE(desktop.Messages().back().text, kInputErrorMessage);
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
    EXPECT_EQ(testing::Cells(screen.grid), before);
    EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
    EXPECT_TRUE(screen.form.Visible());
    // existing<> may return null when the next screen was never made, so each check first tests
    // for that.
    EXPECT_FALSE(app.existing<Form7>() != nullptr && app.existing<Form7>()->Visible());
    EXPECT_FALSE(app.existing<Form21>() != nullptr && app.existing<Form21>()->Visible());
  }
}

// A table whose new file is in place, but which the system could not
// confirm on the disk, is stored: the screen keeps the totals the file now
// holds and says so, and "次頁" goes on.
TEST_P(OpeningBalanceTest, ASaveInPlaceButNotConfirmedOnTheDiskKeepsWhatTheFileHolds) {
  for (CommandButton* button : {&screen.save, &screen.nextPage}) {
    SCOPED_TRACE(button->Caption());
    screen.form.Show();
    RegisterAmount("100", "5");
    const std::size_t seen = desktop.Messages().size();
    {
      // The probe lives only across the click; it makes the disk sync of the folder entries fail
      // after the file is written.
      testing::RecordingFileProbe probe;
      probe.failing = FileProbe::Synced::FolderEntries;
      button->Click();
    }
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_EQ(desktop.Messages().back().text,
              "ファイル「" + data.Path(screen.file).string() +
                  "」は保存しましたが、ディスクに書き込まれたことをシステムが確認できませんでした。\n"
                  "入出力エラーが発生しました。");
    // The totals of "保　存", kept by "次頁", which totals nothing.
    EXPECT_EQ(LeftTotal(), "5");
    EXPECT_EQ(RightTotal(), "0");
    if (button == &screen.save) {
      EXPECT_EQ(screen.warning.Caption(), "貸借があいません");
    }
    EXPECT_EQ(testing::SplitCrLf(data.Read(screen.file)), testing::StoredLines(screen.grid));
    // The save stays on the screen; "次頁" leaves it even though the sync failed.
    EXPECT_EQ(screen.form.Visible(), button == &screen.save);
  }
  EXPECT_TRUE(NextPageOf(app, book()).Visible());
}

TEST_P(OpeningBalanceTest, PrintsEveryRowAtTheTablesPositions) {
  RegisterAmount("100", "1,500,000");
  RegisterAmount("620", "1500000");
  screen.save.Click();
  desktop.AnswerPrinterDialog(true);
  screen.print.Click();
  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  const int cols = taxed() ? 8 : 6;
  // One title plus one text for each cell of all 26 rows: 1 + 26 × 6 = 157 plain, 1 + 26 × 8 = 209
  // taxed.
  ASSERT_EQ(texts.size(), 1u + 26u * cols);
  EXPECT_EQ(texts[0].text, "開始貸借対照表");
  EXPECT_EQ(texts[0].x, taxed() ? 4900 : 2200);
  EXPECT_EQ(texts[0].y, 1000);
  const std::vector<int> xs = taxed() ? std::vector<int>{1200, 2000, 4000, 5000, 6200, 7000, 9000, 10000}
                                      : std::vector<int>{900, 1900, 3600, 5100, 6100, 7800};
  for (int row = 0; row < 26; ++row) {
    for (int col = 0; col < cols; ++col) {
      // Cell texts follow the title row by row, so cell (row, col) is at 1 + row × cols + col.
      const auto& placed = texts[1 + static_cast<std::size_t>(row * cols + col)];
      EXPECT_EQ(placed.x, xs[static_cast<std::size_t>(col)]) << row << "," << col;
      EXPECT_EQ(placed.y, 1500 + row * Printer::kLineHeight) << row << "," << col;
    }
  }
  const int line = Printer::kLineHeight;
  using Line = std::vector<std::string>;
  if (!taxed()) {
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500),
              (Line{"コードNO", "勘定科目", "     開始残高", "コードNO", "勘定科目", "     開始残高"}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + line),
              (Line{"  100", "現　金", "  1,500,000", "  400", "借入金", "     "}));
    // The long right name on row 24 is printed cut to "青色申告特別控除前".
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 24 * line),
              (Line{"  330", "事業主貸", "     0", "  630", "青色申告特別控除前", "     0"}));
    // The totals print as saved, without separators, unlike the typed "1,500,000" on row 1.
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 25 * line),
              (Line{"  340", "合　　計", "    1500000", "  640", "合　計", "    1500000"}));
  } else {
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500),
              (Line{" ｺｰﾄﾞ", "勘定科目", "消費税", "     開始残高", " ｺｰﾄﾞ", "勘定科目", "消費税",
                    "     開始残高"}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + line),
              (Line{"  100", "現　金", "不課税", "  1,500,000", "  400", "借入金", "不課税", "     "}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 24 * line),
              (Line{"  330", "事業主貸", "不課税", "     0", "  630", "青色申告特別控除前", "不課税",
                    "     0"}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 25 * line),
              (Line{"  340", "合　　計", "", "    1500000", "  640", "合　計", "", "    1500000"}));
  }
}

TEST_P(OpeningBalanceTest, AFailingPrinterIsReported) {
  desktop.AnswerPrinterDialog(true);
  desktop.FailNextPrint();
  screen.print.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
  // A failed print must leave no document pending on the printer.
  EXPECT_FALSE(app.printer().HasPendingDocument());
}

}  // namespace
}  // namespace ledgerdesk
