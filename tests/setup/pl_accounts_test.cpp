// The two profit-and-loss account screens (plain Form7, taxed Form21): each
// test runs on both books where the rule is the same.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "books/journal_layout.h"
#include "books/account_tables.h"
#include "setup/account_test_support.h"
#include "setup/form21.h"
#include "setup/form7.h"
#include "shell/close_box.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "support/both_books.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {
namespace pl_accounts_test {

using testing::CrLfLines;

// One book's profit-and-loss account screen, seen through its widgets' roles.
struct PLScreen {
  Form& form;
  Grid& grid;
  ListBox& codes;
  TextBox& name;
  ListBox* classes;  // the taxed book's class list
  CommandButton& registerLine;
  CommandButton& save;
  CommandButton& reload;
  CommandButton& menu;
  CommandButton& print;
  std::string file;
};

// Maps one book's screen to the roles the tests press, because the same role sits on different
// controls: save is Command4 on Form7 but Command5 on Form21, and reload is Command5 against
// Command4. The plain book has no class list, so classes is null and Register skips the class
// step. The returned references point into app's screens.
PLScreen Open(App& app, Book book) {
  if (book == Book::Plain) {
    Form7& f = app.screen<Form7>();
    return {f, f.MSFlexGrid1, f.List1, f.Text1, nullptr, f.Command1, f.Command4, f.Command5,
            f.Command6, f.Command2, "data03p.txt"};
  }
  Form21& f = app.screen<Form21>();
  return {f, f.MSFlexGrid1, f.List2, f.Text1, &f.List1, f.Command1, f.Command5, f.Command4,
          f.Command2, f.Command3, "data03p2.txt"};
}

// The plain book returns to Form13 and the taxed book to Form19; the tests leaving a table check
// that this one is shown.
Form& MenuOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<Form13>();
  return app.screen<Form19>();
}

// The screen member can be built from app in its initializer because the AppTest base, which
// provides app, is constructed before any member.
class PLAccountTest : public testing::AppTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool taxed() const { return book() == Book::Taxed; }
  PLScreen screen{Open(app, GetParam())};

  // An empty taxClass selects no class, as in the Form21 cases below; the plain book ignores
  // taxClass.
  void Register(std::string_view code, std::string_view name, std::string_view taxClass = "") {
    ASSERT_TRUE(testing::Select(screen.codes, code)) << code;
    if (screen.classes != nullptr) {
      ASSERT_TRUE(testing::Select(*screen.classes, taxClass));
    }
    screen.name.setText(std::string(name));
    screen.registerLine.Click();
  }
};

INSTANTIATE_TEST_SUITE_P(Books, PLAccountTest, testing::kBothBooks,
                         testing::BookName);

TEST_P(PLAccountTest, AFreshScreenHoldsTheDefaults) {
  const Grid& g = screen.grid;
  // There are 25 rows: a header and 24 lines. Row r holds code 690 + 10r, so row 1 is 700 and row
  // 24 is 930.
  ASSERT_EQ(g.Rows(), 25);
  ASSERT_EQ(g.Cols(), taxed() ? 4 : 2);
  EXPECT_EQ(screen.form.Caption(), taxed() ? "Form21" : "form7");
  EXPECT_EQ(g.TextMatrix(0, 0), "コードNO");
  EXPECT_EQ(g.TextMatrix(0, 1), "勘定科目");
  EXPECT_EQ(g.ColWidth(0), taxed() ? 800 : 700);
  EXPECT_EQ(g.ColWidth(1), 5000);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(g.TextMatrix(row, 0), std::to_string(690 + 10 * row));
    EXPECT_EQ(g.TextMatrix(row, 1), kPLLineNames[static_cast<std::size_t>(row - 1)]);
  }
  EXPECT_EQ(g.TextMatrix(2, 1), "礼金・権利金・更新料");
  EXPECT_EQ(g.TextMatrix(18, 1), "計");
  // These are the user-named rows, matching the six selectable codes: 720 is row 3 and 810 to 850
  // are rows 12 to 16.
  for (int row : {3, 12, 13, 14, 15, 16}) EXPECT_EQ(g.TextMatrix(row, 1), "") << row;
  EXPECT_EQ(testing::Items(screen.codes),
            (std::vector<std::string>{"720", "810", "820", "830", "840", "850"}));
  EXPECT_EQ(screen.codes.ListIndex(), -1);
  if (taxed()) {
    EXPECT_EQ(g.TextMatrix(0, 2), "消費税");
    EXPECT_EQ(g.TextMatrix(0, 3), "");
    EXPECT_EQ(g.ColWidth(2), 800);
    // A width of 0 hides the fourth column; it still holds cells read from the file.
    EXPECT_EQ(g.ColWidth(3), 0);
    for (int row = 1; row <= 24; ++row) {
      // Rows 1 to 3, 7, 10 and 12 to 17 default to 課税, rows 5, 6, 8, 9, 11 and 20 to 非課税, and the
      // rest, such as row 18 (計), to nothing.
      const bool taxable = row <= 3 || row == 7 || row == 10 || (row >= 12 && row <= 17);
      const bool exempt = row == 5 || row == 6 || row == 8 || row == 9 || row == 11 || row == 20;
      EXPECT_EQ(g.TextMatrix(row, 2), taxable ? "課税" : exempt ? "非課税" : "") << row;
      EXPECT_EQ(g.TextMatrix(row, 3), "") << row;
    }
    EXPECT_EQ(testing::Items(*screen.classes),
              (std::vector<std::string>{"課税", "非課税", "免税", "不課税"}));
    EXPECT_EQ(screen.classes->ListIndex(), -1);
  }
}

TEST_P(PLAccountTest, ANameGoesToTheRowOfItsCode) {
  struct Case {
    const char* code;  // "" selects nothing
    std::optional<int> row;
  };
  for (const Case& c : {Case{"720", 3}, Case{"810", 12}, Case{"830", 14}, Case{"850", 16},
                        Case{"", std::nullopt}}) {
    SCOPED_TRACE(c.code);
    // The cases run on one screen and pile up, so each compares against a snapshot taken just
    // before it. A code's row is (code - 690) / 10, so 830 goes to row 14. With no code selected
    // the grid stays as it was, but the box is still emptied.
    const std::vector<std::string> before = testing::Cells(screen.grid);
    Register(c.code, "管理費", "免税");
    std::vector<std::string> expected = before;
    if (c.row) {
      testing::At(expected, screen.grid, *c.row, 1) = "管理費";
      if (taxed()) testing::At(expected, screen.grid, *c.row, 2) = "免税";
    }
    EXPECT_EQ(testing::Cells(screen.grid), expected);
    EXPECT_EQ(screen.name.Text(), "");
    // The selections stay for the next registration.
    EXPECT_EQ(screen.codes.Text(), c.code);
    if (taxed()) {
      EXPECT_EQ(screen.classes->Text(), "免税");
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(PLAccountTest, RegisteringAgainOverwritesAndAnEmptyBoxEmptiesTheName) {
  Register("830", "広告宣伝費", "課税");
  EXPECT_EQ(screen.grid.TextMatrix(14, 1), "広告宣伝費");
  // Registering is not refused on an empty name: it writes "" over row 14.
  screen.registerLine.Click();  // "830" still selected, the box empty
  EXPECT_EQ(screen.grid.TextMatrix(14, 1), "");
}

TEST(Form21, AClassGoesWithTheNameOrIsEmptiedWithoutOne) {
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  Form21& f = app.screen<Form21>();
  struct Case {
    const char* code;
    const char* taxClass;  // "" selects no class
    std::optional<int> row;
  };
  // The second case overwrites the first case's 免税 on row 12 with an empty class, which shows that
  // the class cell is written even when no class is selected.
  for (const Case& c : {Case{"810", "免税", 12}, Case{"810", "", 12}, Case{"720", "不課税", 3},
                        Case{"", "非課税", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.code) + " " + c.taxClass);
    ASSERT_TRUE(testing::Select(f.List2, c.code));
    ASSERT_TRUE(testing::Select(f.List1, c.taxClass));
    f.Text1.setText("雑費");
    const std::vector<std::string> before = testing::Cells(f.MSFlexGrid1);
    f.Command1.Click();
    std::vector<std::string> expected = before;
    if (c.row) {
      testing::At(expected, f.MSFlexGrid1, *c.row, 1) = "雑費";
      testing::At(expected, f.MSFlexGrid1, *c.row, 2) = c.taxClass;
    }
    EXPECT_EQ(testing::Cells(f.MSFlexGrid1), expected);
    EXPECT_EQ(f.Text1.Text(), "");
  }
}

TEST_P(PLAccountTest, SaveWritesTheTwentyFourLines) {
  Register("720", "駐車場収入", "課税");
  screen.save.Click();
  // Each line is code and name joined by tabs; the taxed book adds the class and the hidden fourth
  // cell, which here is empty, so each line ends in a tab.
  const std::vector<std::string> stored = testing::SplitCrLf(data.Read(screen.file));
  ASSERT_EQ(stored.size(), 24u);
  EXPECT_EQ(stored, testing::StoredLines(screen.grid));
  if (!taxed()) {
    EXPECT_EQ(stored[0], "700\t賃貸料");
    EXPECT_EQ(stored[2], "720\t駐車場収入");
    EXPECT_EQ(stored[11], "810\t");  // a user-named line without a name
    EXPECT_EQ(stored[23], "930\t土地を取得するために要した負債の利子の額");
  } else {
    EXPECT_EQ(stored[0], "700\t賃貸料\t課税\t");
    EXPECT_EQ(stored[2], "720\t駐車場収入\t課税\t");
    // stored[3] is row 4, code 730: named 計 with no class.
    EXPECT_EQ(stored[3], "730\t計\t\t");
    EXPECT_EQ(stored[11], "810\t\t課税\t");
  }
  // Saving again writes the same bytes.
  const std::string first = data.Bytes(screen.file);
  screen.save.Click();
  EXPECT_EQ(data.Bytes(screen.file), first);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(Form21, AFourthCellFromTheFileIsKeptAndWrittenBack) {
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  Form21& f = app.screen<Form21>();
  // The file has only two lines. Reload fills rows 1 and 2, and saving still writes all 24 lines,
  // with the other rows at their defaults.
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料\t課税\t123", "710\t礼金\t非課税\t"}));
  f.Command4.Click();
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 3), "123");
  EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), "礼金");
  f.Command5.Click();
  const std::vector<std::string> stored = testing::SplitCrLf(data.Read("data03p2.txt"));
  ASSERT_EQ(stored.size(), 24u);
  EXPECT_EQ(stored[0], "700\t賃貸料\t課税\t123");
  EXPECT_EQ(stored[1], "710\t礼金\t非課税\t");
}

TEST_P(PLAccountTest, ReloadRestoresTheSavedNamesOverTheRowsItReaches) {
  Register("810", "保守料", "課税");
  screen.save.Click();
  // Row 12 is restored from the saved file. Row 13 becomes "" because the saved file has all 24
  // lines, including 820 with an empty name.
  Register("810", "unsaved", "課税");
  Register("820", "unsaved too", "課税");
  screen.reload.Click();
  EXPECT_EQ(screen.grid.TextMatrix(12, 1), "保守料");
  EXPECT_EQ(screen.grid.TextMatrix(13, 1), "");

  // A one-line file reaches only row 1, so "kept" on row 3 survives the reload.
  data.Write(screen.file, CrLfLines({"700\t家賃収入"}));
  Register("720", "kept", "課税");
  screen.reload.Click();
  EXPECT_EQ(screen.grid.TextMatrix(1, 1), "家賃収入");
  EXPECT_EQ(screen.grid.TextMatrix(3, 1), "kept");
  if (taxed()) {
    EXPECT_EQ(screen.grid.TextMatrix(1, 2), "課税");  // beyond the line's last cell
  }

  const std::vector<std::string> before = testing::Cells(screen.grid);
  // With the file missing, reload changes nothing and reports nothing.
  std::filesystem::remove(data.Path(screen.file));
  screen.reload.Click();
  EXPECT_EQ(testing::Cells(screen.grid), before);
  EXPECT_TRUE(desktop.Messages().empty());

  // One that cannot be read is reported and changes nothing either.
  std::filesystem::create_directory(data.Path(screen.file));
  screen.reload.Click();
  EXPECT_EQ(testing::Cells(screen.grid), before);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
}

TEST_P(PLAccountTest, MenuSavesThenShowsTheMenu) {
  screen.form.Show();
  Register("840", "通信費", "課税");
  screen.menu.Click();
  const std::vector<std::string> stored = testing::SplitCrLf(data.Read(screen.file));
  ASSERT_EQ(stored.size(), 24u);
  // stored[14] is row 15, code 840. Only the prefix is compared because the taxed book adds class
  // cells after it.
  EXPECT_EQ(stored[14].substr(0, std::string("840\t通信費").size()), "840\t通信費");
  EXPECT_TRUE(MenuOf(app, book()).Visible());
  EXPECT_FALSE(screen.form.Visible());
}

TEST_P(PLAccountTest, TheCloseBoxStoresTheTableAsMenuDoesSoTheNextStartHasTheName) {
  screen.form.Show();
  Register("840", "通信費", "課税");
  CloseBoxPressed(app, screen.form);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(MenuOf(app, book()).Visible());
  EXPECT_FALSE(screen.form.Visible());

  // A second App on the same data folder opens the book through Form17 (Command1 plain, Command2
  // taxed), which shows that the close box wrote the name to disk.
  testing::TestDesktop nextDesktop{data.Root()};
  App next{nextDesktop};
  next.screen<Form17>().Show();
  (taxed() ? next.screen<Form17>().Command2 : next.screen<Form17>().Command1).Click();
  EXPECT_EQ(Open(next, book()).grid.TextMatrix(15, 1), "通信費");
  if (taxed()) {
    EXPECT_EQ(Open(next, book()).grid.TextMatrix(15, 2), "課税");
  }
  EXPECT_TRUE(nextDesktop.Messages().empty());
}

TEST_P(PLAccountTest, ASaveThatCannotWriteReportsItAndStaysOnTheScreen) {
  screen.form.Show();
  Register("840", "通信費", "課税");
  // With the folder gone every write fails, so each way of leaving must report the failure.
  data.RemoveFolder();
  const std::vector<std::string> before = testing::Cells(screen.grid);
  struct Way {
    const char* name;
    std::function<void()> press;
    bool asksToLeave;  // answered "いいえ": stay
  };
  const Way ways[] = {{"save", [this] { screen.save.Click(); }, false},
                      {"menu", [this] { screen.menu.Click(); }, true},
                      {"close box", [this] { CloseBoxPressed(app, screen.form); }, true}};
  for (const auto& [way, press, asksToLeave] : ways) {
    SCOPED_TRACE(way);
    // The counts are taken before each press, so each way's own message and question are counted
    // even though the ways run in turn on one screen. The "いいえ" answer is queued before the press
    // that asks.
    const std::size_t seen = desktop.Messages().size();
    const std::size_t asked = desktop.Questions().size();
    if (asksToLeave) desktop.AnswerQuestion(false);
    press();
    EXPECT_EQ(desktop.Questions().size(), asked + (asksToLeave ? 1 : 0));
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_FALSE(desktop.Messages().back().text.empty());
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
    EXPECT_EQ(testing::Cells(screen.grid), before);
    EXPECT_TRUE(screen.form.Visible());
    // A null check lets a menu that was never created count as not shown.
    EXPECT_FALSE(app.existing<Form13>() != nullptr && app.existing<Form13>()->Visible());
    EXPECT_FALSE(app.existing<Form19>() != nullptr && app.existing<Form19>()->Visible());
  }
}

TEST_P(PLAccountTest, PrintsEveryLineAtTheTablesPositions) {
  Register("720", "駐車場収入", "");
  // The printer dialog is answered "OK" before printing starts.
  desktop.AnswerPrinterDialog(true);
  screen.print.Click();
  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  const std::size_t cols = taxed() ? 3 : 2;
  // The title is printed first, then 25 rows of cols texts each. The taxed book prints three
  // columns; the hidden fourth is not printed.
  ASSERT_EQ(texts.size(), 1u + 25u * cols);
  EXPECT_EQ(texts[0].text, "損益計算書");
  EXPECT_EQ(texts[0].x, 4900);
  EXPECT_EQ(texts[0].y, 1000);
  const std::vector<int> xs = {900, 1900, 4900};
  for (std::size_t i = 1; i < texts.size(); ++i) {
    // Text i belongs to row (i - 1) / cols and column (i - 1) % cols. For example, in the taxed
    // book text 4 is row 1, column 0, at x 900 and y 1500 + kLineHeight.
    const std::size_t row = (i - 1) / cols;
    EXPECT_EQ(texts[i].x, xs[(i - 1) % cols]) << i;
    EXPECT_EQ(texts[i].y, 1500 + static_cast<int>(row) * Printer::kLineHeight) << i;
  }
  using Line = std::vector<std::string>;
  const int line = Printer::kLineHeight;
  if (!taxed()) {
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500), (Line{"コードNO", "勘定科目"}));
    // Codes print right-aligned in five characters, so 720 prints as "  720". Names longer than
    // sixteen characters are cut, so row 24's name stops at 負債の.
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 3 * line), (Line{"  720", "駐車場収入"}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 24 * line), (Line{"  930", "土地を取得するために要した負債の"}));
  } else {
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500), (Line{"コードNO", "勘定科目", "消費税"}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 1 * line), (Line{"  700", "賃貸料", "課税"}));
    // Row 3's default 課税 was replaced by no class when 720 was registered with "", so its class
    // prints empty.
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 3 * line), (Line{"  720", "駐車場収入", ""}));
    EXPECT_EQ(desktop.PrintedLine(0, 0, 1500 + 24 * line),
              (Line{"  930", "土地を取得するために要した負債の", ""}));
  }
}

}  // namespace pl_accounts_test
}  // namespace
}  // namespace ledgerdesk
