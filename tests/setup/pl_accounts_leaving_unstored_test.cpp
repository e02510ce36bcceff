// A profit-and-loss account table that cannot be stored on the way back to
// the menu (its file did not load whole, or the folder takes no writing)
// never holds the user on its screen: after the refusal the user is asked
// whether to go back unstored. "はい" goes back to the menu with the table,
// and so every screen that reads it, as at its last load or store; "いいえ"
// stays with the names as typed.

#include <cerrno>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "app/screen.h"
#include "common/journal_side.h"
#include "platform/code_page.h"
#include "platform/file_probe.h"
#include "setup/account_test_support.h"
#include "setup/form21.h"
#include "setup/form7.h"
#include "shell/close_box.h"
#include "shell/form17.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/file_faults.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

using testing::Cells;

// One book's table screen by the parts these tests press.
struct TableOnScreen {
  PLAccountsScreen& form;
  ListBox& codes;
  CommandButton& registerLine;
  CommandButton& reload;
  CommandButton& menu;
};

TableOnScreen TableOnScreenOf(App& app, Book book) {
  if (book == Book::Plain) {
    Form7& f = app.screen<Form7>();
    return {f, f.List1, f.Command1, f.Command5, f.Command6};
  }
  Form21& f = app.screen<Form21>();
  return {f, f.List2, f.Command1, f.Command4, f.Command2};
}

std::string PLFileOf(Book book) { return book == Book::Plain ? "data03p.txt" : "data03p2.txt"; }

// What keeps the table from being stored, and the file the book opens on:
// the program's own lines with the user's name 保守料 for 810.
struct Hindrance {
  const char* name;
  std::string (*bytes)(const std::vector<std::string>& lines);
  // Stands in the way while the user leaves: a file that can no longer be
  // read either, or a folder that refuses writing.
  std::unique_ptr<FileProbe> (*fault)(const std::string& file);
};

void PrintTo(const Hindrance& cause, std::ostream* out) { *out << cause.name; }

std::string AsStored(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return Utf8ToCp932(text);
}

std::unique_ptr<FileProbe> NoLongerReadableFile(const std::string& file) {
  return std::make_unique<testing::FailingRead>(file);
}

const Hindrance kHindrances[] = {
    {"ByteNotInCodePage932",
     [](const std::vector<std::string>& lines) {
       // The second line saved as UTF-8 by another editor.
       return AsStored({lines[0]}) + lines[1] + "家賃\r\n" + AsStored({lines.begin() + 2, lines.end()});
     },
     NoLongerReadableFile},
    {"OneLineTooMany",
     [](const std::vector<std::string>& lines) { return AsStored(lines) + "900\tmore\r\n"; },
     NoLongerReadableFile},
    {"FolderNotWritable", AsStored,
     [](const std::string& file) -> std::unique_ptr<FileProbe> {
       return std::make_unique<testing::FailingWrite>(file, EACCES);
     }},
};

enum class WayBack { Menu, CloseBox };

void PrintTo(WayBack way, std::ostream* out) { *out << (way == WayBack::Menu ? "Menu" : "CloseBox"); }

enum class AnswerGiven { Yes, No };

void PrintTo(AnswerGiven answer, std::ostream* out) {
  *out << (answer == AnswerGiven::Yes ? "Yes" : "No");
}

class LeavingUnstored
    : public testing::AppTest,
      public ::testing::WithParamInterface<std::tuple<Book, Hindrance, WayBack, AnswerGiven>> {
 protected:
  Book book() const { return std::get<0>(GetParam()); }
  const Hindrance& hindrance() const { return std::get<1>(GetParam()); }
  bool yes() const { return std::get<3>(GetParam()) == AnswerGiven::Yes; }

  // The book opened on its damaged or unwritable table, the table's screen
  // alone shown.
  void SetUp() override {
    Grid& grid = screen_.form.MSFlexGrid1;
    std::vector<std::string> lines = testing::StoredLines(grid);
    ASSERT_EQ(lines.size(), 24u);
    const std::string taxClass = book() == Book::Taxed ? "\t課税\t" : "";
    lines[11] = "810\t保守料" + taxClass;
    data.WriteBytes(PLFileOf(book()), hindrance().bytes(lines));
    Open(app);
    loaded_ = Cells(grid);
    ASSERT_EQ(grid.TextMatrix(12, 1), "保守料");
    for (Form* screen : app.Screens()) screen->Hide();
    screen_.form.Show();
    Register("810", "通信費");
    Register("820", "未保存の科目");
    ASSERT_TRUE(desktop.Messages().empty());
  }

  void Open(App& on) const {
    Form17& edition = on.screen<Form17>();
    edition.Show();
    (book() == Book::Plain ? edition.Command1 : edition.Command2).Click();
  }

  void Register(std::string_view code, std::string_view name) {
    ASSERT_TRUE(testing::Select(screen_.codes, code));
    screen_.form.Text1.setText(std::string(name));
    screen_.registerLine.Click();
  }

  void Leave() {
    if (std::get<2>(GetParam()) == WayBack::Menu) {
      screen_.menu.Click();
    } else {
      CloseBoxPressed(app, screen_.form);
    }
  }

  std::optional<std::string> NameOf(int code) {
    return AccountChartOf(app, book()).Name(code, JournalSide::Debit);
  }

  TableOnScreen screen_{TableOnScreenOf(app, book())};
  std::vector<std::string> loaded_;
};

INSTANTIATE_TEST_SUITE_P(
    Tables, LeavingUnstored,
    ::testing::Combine(testing::kBothBooks, ::testing::ValuesIn(kHindrances),
                       ::testing::Values(WayBack::Menu, WayBack::CloseBox),
                       ::testing::Values(AnswerGiven::Yes, AnswerGiven::No)),
    [](const auto& test) {
      return std::string(testing::BookNameOf(std::get<0>(test.param))) +
             std::get<1>(test.param).name +
             (std::get<2>(test.param) == WayBack::Menu ? "ByMenu" : "ByCloseBox") +
             (std::get<3>(test.param) == AnswerGiven::Yes ? "Yes" : "No");
    });

TEST_P(LeavingUnstored, TellsWhyThenAsksAndGoesBackAsStoredOrStays) {
  const std::string bytes = data.Bytes(PLFileOf(book()));
  const std::vector<std::string> typed = Cells(screen_.form.MSFlexGrid1);
  {
    const std::unique_ptr<FileProbe> fault = hindrance().fault(PLFileOf(book()));
    desktop.AnswerQuestion(yes());
    Leave();
  }

  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_FALSE(desktop.Messages()[0].text.empty());
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
  ASSERT_EQ(desktop.Questions().size(), 1u);
  EXPECT_EQ(desktop.Questions()[0].text, kLeaveUnstoredQuestion);
  EXPECT_EQ(desktop.Questions()[0].title, kProductTitle);
  EXPECT_EQ(data.Bytes(PLFileOf(book())), bytes);
  const std::string menu = BookMenu(app, book()).Name();
  if (yes()) {
    EXPECT_EQ(testing::Shown(app), std::vector<std::string>{menu});
    EXPECT_EQ(Cells(screen_.form.MSFlexGrid1), loaded_);
    // Every screen reads the names stored, none of those typed since.
    EXPECT_EQ(NameOf(810), "保守料");
    EXPECT_NE(NameOf(820), "未保存の科目");
  } else {
    EXPECT_EQ(testing::Shown(app), std::vector<std::string>{screen_.form.Name()});
    EXPECT_EQ(Cells(screen_.form.MSFlexGrid1), typed);
    EXPECT_EQ(NameOf(810), "通信費");
  }
}

class LeavingUnstoredAfterReload : public testing::AppTest,
                                   public ::testing::WithParamInterface<Book> {};

INSTANTIATE_TEST_SUITE_P(Books, LeavingUnstoredAfterReload, testing::kBothBooks,
                         testing::BookName);

// "ファイル開" of a file of one line leaves the names typed in the other rows
// on the screen; going back unstored drops them too.
TEST_P(LeavingUnstoredAfterReload, DropsTheNamesTypedWhereAShortFileDidNotReach) {
  const Book book = GetParam();
  TableOnScreen screen = TableOnScreenOf(app, book);
  Grid& grid = screen.form.MSFlexGrid1;
  const std::vector<std::string> defaults = Cells(grid);
  screen.form.Show();
  ASSERT_TRUE(testing::Select(screen.codes, "720"));
  screen.form.Text1.setText("駐車場収入");
  screen.registerLine.Click();
  data.Write(PLFileOf(book), "700\t家賃収入\r\n");
  screen.reload.Click();
  ASSERT_EQ(grid.TextMatrix(1, 1), "家賃収入");
  ASSERT_EQ(grid.TextMatrix(3, 1), "駐車場収入");

  testing::FailingWrite full(PLFileOf(book));
  desktop.AnswerQuestion(true);
  screen.menu.Click();
  std::vector<std::string> expected = defaults;
  testing::At(expected, grid, 1, 1) = "家賃収入";
  EXPECT_EQ(Cells(grid), expected);
  EXPECT_FALSE(screen.form.Visible());
}

}  // namespace
}  // namespace ledgerdesk
