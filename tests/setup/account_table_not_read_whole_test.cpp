// An account table whose file the table's grid did not take whole (bytes
// that are not code page 932, lines beyond the table's last row, text
// beyond its last column), loaded at
// the book's start or by "ファイル開": every store of the four account
// screens is refused and the file kept, until the table is loaded whole again.

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "books/grid_file.h"
#include "platform/code_page.h"
#include "setup/account_test_support.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/opening_balances_screen.h"
#include "setup/form7.h"
#include "shell/form17.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

// A button that stores the table; one that leads on (to the menu or the
// next table) asks, once it is refused, whether to go without storing.
struct StoreButton {
  std::function<void(App&)> press;
  bool asksToLeave;
};

// One account screen: its grid, file, store buttons and reload button.
struct TableScreen {
  const char* name;
  Book book;
  const char* file;
  std::function<Form&(App&)> screen;
  std::function<Grid&(App&)> grid;
  std::vector<StoreButton> stores;  // every button that stores the table
  std::function<void(App&)> reload;
};

void PrintTo(const TableScreen& table, std::ostream* out) { *out << table.name; }

// The screen F's table: its "保　存", the button that stores and goes on
// (asking to go on unstored), and its reload.
template <typename F>
TableScreen TableOf(const char* name, Book book, const char* file, CommandButton F::*save,
                    CommandButton F::*storeAndGoOn, CommandButton F::*reload) {
  auto press = [](CommandButton F::*button) {
    return [button](App& a) { (a.screen<F>().*button).Click(); };
  };
  return {name,
          book,
          file,
          [](App& a) -> Form& { return a.screen<F>(); },
          [](App& a) -> Grid& { return a.screen<F>().MSFlexGrid1; },
          {{press(save), false}, {press(storeAndGoOn), true}},
          press(reload)};
}

const TableScreen kTables[] = {
    TableOf<Form6>("Form6", Book::Plain, "data03b.txt", &Form6::Command5, &Form6::Command1,
                   &Form6::Command4),
    TableOf<Form7>("Form7", Book::Plain, "data03p.txt", &Form7::Command4, &Form7::Command6,
                   &Form7::Command5),
    TableOf<Form20>("Form20", Book::Taxed, "data03b2.txt", &Form20::Command7, &Form20::Command3,
                    &Form20::Command6),
    TableOf<Form21>("Form21", Book::Taxed, "data03p2.txt", &Form21::Command5, &Form21::Command2,
                    &Form21::Command4),
};

// How the damaged file reached the grid.
enum class LoadedBy { BookStart, Reload };

void PrintTo(LoadedBy by, std::ostream* out) {
  *out << (by == LoadedBy::BookStart ? "BookStart" : "Reload");
}

// The table's file as the program stores the screen's defaults, then damaged.
struct Damage {
  const char* name;
  std::string (*bytes)(const std::vector<std::string>& lines);
  std::string (*reason)(const Grid& table);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string StoredBytes(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return Utf8ToCp932(text);
}

const Damage kDamages[] = {
    // The second line saved as UTF-8 by another editor.
    {"Utf8Line",
     [](const std::vector<std::string>& lines) {
       std::string bytes = StoredBytes({lines[0]});
       bytes += lines[1] + "家賃\r\n";
       return bytes + StoredBytes({lines.begin() + 2, lines.end()});
     },
     [](const Grid&) { return std::string("2行目に、シフトJIS（コードページ932）の文字として読めないバイトがあります"); }},
    {"OneLineMore",
     [](const std::vector<std::string>& lines) { return StoredBytes(lines) + "900\tmore\r\n"; },
     [](const Grid& table) {
       return "この帳簿が持てる" + std::to_string(table.Rows() - 1) + "行より多くの行があります";
     }},
    // The third line edited in another editor: a TAB too many at its start
    // and a note typed after its end; its cells shift one column on, and the
    // note lies beyond the table's last column.
    {"OneTabTooMany",
     [](const std::vector<std::string>& lines) {
       std::vector<std::string> edited = lines;
       edited[2] = "\t" + edited[2] + "\tmemo";
       return StoredBytes(edited);
     },
     [](const Grid& table) {
       return "3行目に、この表が持てる" + std::to_string(table.Cols()) +
              "列より多くのセルがあります。保存すると" + std::to_string(table.Cols() + 1) +
              "列目から後のセルが消えてしまいます";
     }},
};

class AccountTableNotReadWhole
    : public testing::AppTest,
      public ::testing::WithParamInterface<std::tuple<TableScreen, Damage, LoadedBy>> {
 protected:
  const TableScreen& table() const { return std::get<0>(GetParam()); }
  const Damage& damage() const { return std::get<1>(GetParam()); }

  // Loads the damaged file into the table, at the book's start or by the
  // reload button of a book already open.
  void SetUp() override {
    Grid& grid = table().grid(app);
    defaultLines_ = testing::StoredLines(grid);
    // The damages edit the first three lines.
    ASSERT_EQ(defaultLines_.size(), static_cast<std::size_t>(grid.Rows() - 1));
    ASSERT_GE(defaultLines_.size(), 3u);
    damaged_ = damage().bytes(defaultLines_);
    const bool atStart = std::get<2>(GetParam()) == LoadedBy::BookStart;
    if (atStart) data.WriteBytes(table().file, damaged_);
    Form17& edition = app.screen<Form17>();
    edition.Show();
    (table().book == Book::Plain ? edition.Command1 : edition.Command2).Click();
    for (Form* screen : app.Screens()) screen->Hide();
    table().screen(app).Show();
    if (!atStart) {
      data.WriteBytes(table().file, damaged_);
      table().reload(app);
    }
    ASSERT_TRUE(desktop.Messages().empty());
  }

  std::vector<std::string> defaultLines_;
  std::string damaged_;
};

INSTANTIATE_TEST_SUITE_P(
    Screens, AccountTableNotReadWhole,
    ::testing::Combine(::testing::ValuesIn(kTables), ::testing::ValuesIn(kDamages),
                       ::testing::Values(LoadedBy::BookStart, LoadedBy::Reload)),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name +
             (std::get<2>(test.param) == LoadedBy::BookStart ? "AtTheBooksStart" : "ByReload");
    });

TEST_P(AccountTableNotReadWhole, EveryStoreIsRefusedUntilTheTableIsLoadedWholeAgain) {
  const Grid& grid = table().grid(app);
  const std::string reason = damage().reason(grid);
  const std::vector<std::string> cells = testing::Cells(grid);
  for (const auto& store : table().stores) {
    const std::size_t before = desktop.Messages().size();
    const std::size_t asked = desktop.Questions().size();
    // "いいえ": stay on the table.
    if (store.asksToLeave) desktop.AnswerQuestion(false);
    store.press(app);
    EXPECT_EQ(desktop.Questions().size(), asked + (store.asksToLeave ? 1 : 0));
    ASSERT_EQ(desktop.Messages().size(), before + 1);
    const std::string& text = desktop.Messages().back().text;
    EXPECT_NE(text.find("「" + data.Path(table().file).string() + "」"), std::string::npos) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    // The way that works: the file mended, then read again by the table.
    EXPECT_NE(text.find("ファイルを直してから、この表の「ファイル開」"), std::string::npos) << text;
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_EQ(data.Bytes(table().file), damaged_);
    EXPECT_EQ(testing::Cells(grid), cells);
    EXPECT_EQ(testing::Shown(app), std::vector<std::string>{table().screen(app).Name()});
  }

  // Mended and loaded again: the table stores as ever.
  data.WriteBytes(table().file, StoredBytes(defaultLines_));
  table().reload(app);
  const std::size_t before = desktop.Messages().size();
  table().stores.front().press(app);
  EXPECT_EQ(desktop.Messages().size(), before);
  EXPECT_EQ(data.Bytes(table().file), Utf8ToCp932(GridFileText(grid.Cells())));
}

// A balance sheet that cannot be stored does not bar the way to the
// profit-and-loss accounts, whose own file may be sound: "はい" goes on with
// the balances typed still in the sheet, unstored.
class BalanceSheetNotReadWhole : public AccountTableNotReadWhole {};

INSTANTIATE_TEST_SUITE_P(
    Screens, BalanceSheetNotReadWhole,
    ::testing::Combine(::testing::Values(kTables[0], kTables[2]), ::testing::ValuesIn(kDamages),
                       ::testing::Values(LoadedBy::BookStart)),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
    });

TEST_P(BalanceSheetNotReadWhole, TheNextTableIsReachedUnstoredWhenTheUserAgrees) {
  Grid& grid = table().grid(app);
  grid.setTextMatrix(1, PartsOf(table().book).openingBalances.left.amount, "123456");
  const std::vector<std::string> cells = testing::Cells(grid);
  desktop.AnswerQuestion(true);
  table().stores.back().press(app);
  ASSERT_EQ(desktop.Questions().size(), 1u);
  EXPECT_EQ(desktop.Questions()[0].text, kGoOnUnstoredQuestion);
  EXPECT_EQ(desktop.Questions()[0].title, "ソラミ会計");
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(data.Bytes(table().file), damaged_);
  EXPECT_EQ(testing::Cells(grid), cells);
  const std::string next = table().book == Book::Plain ? "form7" : "Form21";
  EXPECT_EQ(testing::Shown(app), std::vector<std::string>{next});
}

}  // namespace
}  // namespace ledgerdesk
