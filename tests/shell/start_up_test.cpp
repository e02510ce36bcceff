/*
 * Tests what the edition screen Form17 does when a book is chosen: Command1 opens the plain book
 * with its menu Form13, and Command2 the taxed book with its menu Form19. BookOpening tables, for
 * each book, which Form17 member to call and where its loaded grids, name box, entry-number labels
 * and rate box live, so each parameterised test runs once per book. Loaded grids are compared with
 * a Reference, a second App on an empty data folder, to show that each file is pasted over the
 * defaults its screen's load writes. Further tests cover reopening, missing, empty and unreadable
 * files, and that opening writes nothing.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;
using testing::DataFolder;
using testing::TestDesktop;

// Keeps the order app.Screens() returns, which the tests compare as creation order.
std::vector<std::string> Names(const std::vector<Form*>& screens) {
  std::vector<std::string> names;
  for (const Form* screen : screens) names.push_back(screen->Name());
  return names;
}

using testing::Shown;

class StartUp : public testing::AppTest {
 protected:
  // Every test reaches Form17 through here, so the screen is shown before any of its buttons is
  // used.
  Form17& edition() {
    Form17& form = app.screen<Form17>();
    form.Show();
    return form;
  }
};

// What the edition screen's "OK" of a book fills, as a test reads it.
struct BookOpening {
  Book book;
  // The Form17 member the book's OK runs; tests call it with (form.*ok)() rather than naming a
  // button, so one case table serves both books.
  void (Form17::*ok)();
  std::function<Grid&(App&)> plAccounts;
  std::function<Grid&(App&)> openingBalances;
  std::function<TextBox&(App&)> name;
  std::function<std::vector<Label*>(App&)> numbers;  // the labels that show the entry number
  std::function<TextBox*(App&)> rate;                // nullptr where the book keeps no rate
};

// Function-local statics are built once and returned by reference, so the stored lambdas outlive
// every caller; any Book other than Plain gets the taxed table.
const BookOpening& OpeningOf(Book book) {
  // The plain book shows the entry number on two form2 labels and keeps no rate, so its rate
  // getter returns nullptr and rate checks are skipped for it.
  static const BookOpening plain{
      Book::Plain,
      &Form17::Command1_Click,
      [](App& a) -> Grid& { return a.screen<Form7>().MSFlexGrid1; },
      [](App& a) -> Grid& { return a.screen<Form6>().MSFlexGrid1; },
      [](App& a) -> TextBox& { return a.screen<Form4>().Text1; },
      [](App& a) { return std::vector<Label*>{&a.screen<form2>().Label12, &a.screen<form2>().Label13}; },
      [](App&) -> TextBox* { return nullptr; }};
  // The taxed book shows the number on one Form24 label and reads its rate into Form19's Text1.
  static const BookOpening taxed{
      Book::Taxed,
      &Form17::Command2_Click,
      [](App& a) -> Grid& { return a.screen<Form21>().MSFlexGrid1; },
      [](App& a) -> Grid& { return a.screen<Form20>().MSFlexGrid1; },
      [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
      [](App& a) { return std::vector<Label*>{&a.screen<Form24>().Label15}; },
      [](App& a) -> TextBox* { return &a.screen<Form19>().Text1; }};
  return book == Book::Plain ? plain : taxed;
}

// The same book opened on an empty data folder: every table at the
// defaults its screen's load writes.
class Reference {
 public:
  // Opens the book on its own empty folder, so its grids hold only what the screens' loads write.
  explicit Reference(Book book) {
    app.screen<Form17>().Show();
    (app.screen<Form17>().*OpeningOf(book).ok)();
  }
  // Members are built in declaration order: data first, then desktop rooted in it, then app on
  // that desktop. Reordering them would build desktop or app on unbuilt members.
  DataFolder data;
  TestDesktop desktop{data.Root()};
  App app{desktop};
};

// Compares every cell from firstRow down. Rows above firstRow are left to the caller, which checks
// them against the file. grid's size bounds both loops, so reference is expected to be at least as
// large.
void ExpectRowsAsReference(const Grid& grid, const Grid& reference, int firstRow) {
  for (int row = firstRow; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      EXPECT_EQ(grid.TextMatrix(row, col), reference.TextMatrix(row, col))
          << "row " << row << ", col " << col;
    }
  }
}

// A cell the test expects: its row, column and text.
struct ExpectedCell {
  int row;
  int col;
  const char* text;
};

// --- a book opened ----------------------------------------------------------

struct ScreensCase {
  Book book;
  std::vector<std::string> created;  // in order
  std::string menu;
};

// Names the case after its book in gtest output.
void PrintTo(const ScreensCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

class StartUpScreens : public StartUp, public ::testing::WithParamInterface<ScreensCase> {};

TEST_P(StartUpScreens, CreatesNoScreenButItsMenuShowsItAndHidesItself) {
  const ScreensCase& c = GetParam();
  (edition().*OpeningOf(c.book).ok)();
  // Opening must create exactly Form17 and the book's menu, in that order, and leave only the menu
  // shown.
  EXPECT_EQ(Names(app.Screens()), c.created);
  EXPECT_EQ(Shown(app), std::vector<std::string>{c.menu});
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), c.book);
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Books, StartUpScreens,
    ::testing::Values(
        ScreensCase{Book::Plain, {"Form17", "Form13"}, "Form13"},
        ScreensCase{Book::Taxed, {"Form17", "Form19"}, "Form19"}),
    [](const auto& test) { return std::string(testing::BookNameOf(test.param.book)); });

// Each of the book's files is pasted over its screen's defaults: a short line
// leaves the cells it lacks, a short file the rows it lacks, as the defaults
// have them.
struct ShortFilesCase {
  Book book;
  std::vector<std::pair<std::string, std::string>> files;  // name, text
  std::vector<ExpectedCell> plCells;
  ExpectedCell plLacked;  // a profit-and-loss cell the line lacks (its text unused)
  std::vector<ExpectedCell> openingCells;
  // An opening-balance cell the file's line lacks; as with plLacked, its text is unused.
  ExpectedCell openingLacked;
  std::string name;
  std::string number;
  // Set only for the taxed book; nullopt skips the rate check.
  std::optional<std::string> rate;
};

void PrintTo(const ShortFilesCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

class StartUpShortFiles : public StartUp, public ::testing::WithParamInterface<ShortFilesCase> {};

TEST_P(StartUpShortFiles, ArePastedOverTheDefaults) {
  const ShortFilesCase& c = GetParam();
  const BookOpening& opening = OpeningOf(c.book);
  for (const auto& [name, text] : c.files) data.Write(name, text);
  (edition().*opening.ok)();
  // fresh is made after the OK, on its own folder, so the files written above never reach it.
  Reference fresh(c.book);

  const Grid& pl = opening.plAccounts(app);
  const Grid& plDefaults = opening.plAccounts(fresh.app);
  for (const ExpectedCell& cell : c.plCells) {
    EXPECT_EQ(pl.TextMatrix(cell.row, cell.col), cell.text) << cell.row << ", " << cell.col;
  }
  // The lacked cell's text is ignored; its expected value is the Reference's default at the same
  // row and column.
  const auto [plRow, plCol, plUnused] = c.plLacked;
  EXPECT_EQ(pl.TextMatrix(plRow, plCol), plDefaults.TextMatrix(plRow, plCol));
  // The default must be non-empty, or an unfilled cell would pass the equality above by accident.
  EXPECT_FALSE(plDefaults.TextMatrix(plRow, plCol).empty());
  // Rows 3 on lie past the two-line file and must equal the defaults; rows 1 and 2 were checked
  // cell by cell, and row 0 is not compared.
  ExpectRowsAsReference(pl, plDefaults, 3);
  // After the load the grid's current cell must be row 1, column 0.
  EXPECT_EQ(pl.Row(), 1);
  EXPECT_EQ(pl.Col(), 0);

  const Grid& bs = opening.openingBalances(app);
  const Grid& bsDefaults = opening.openingBalances(fresh.app);
  for (const ExpectedCell& cell : c.openingCells) {
    EXPECT_EQ(bs.TextMatrix(cell.row, cell.col), cell.text) << cell.row << ", " << cell.col;
  }
  const auto [bsRow, bsCol, bsUnused] = c.openingLacked;
  EXPECT_EQ(bs.TextMatrix(bsRow, bsCol), bsDefaults.TextMatrix(bsRow, bsCol));
  // The opening-balance files have one line, so every row from 2 on must equal the defaults.
  ExpectRowsAsReference(bs, bsDefaults, 2);

  EXPECT_EQ(opening.name(app).Text(), c.name);
  for (const Label* number : opening.numbers(app)) EXPECT_EQ(number->Caption(), c.number);
  if (c.rate) {
    ASSERT_NE(opening.rate(app), nullptr);
    EXPECT_EQ(opening.rate(app)->Text(), *c.rate);
  }
}

// Plain case: data03p.txt's line "710" has only a code, so row 2 column 1 keeps its default, and
// data03b.txt's five fields leave column 5 at its default. Only the first line of the name and
// number files counts, kept with its blanks, so the number is " 12". Taxed case: "710\t礼金" lacks
// column 2, the opening line lacks column 4, and the rate is the first line " 8 %".
INSTANTIATE_TEST_SUITE_P(
    Books, StartUpShortFiles,
    ::testing::Values(
        ShortFilesCase{Book::Plain,
                       {{"data03p.txt", CrLfLines({"700\t家賃収入", "710"})},
                        {"data03b.txt", CrLfLines({"100\t現　金\t5,000\t400\t借入金"})},
                        {"data03aa.txt", CrLfLines({"青色 申告  太郎", "二行目"})},
                        {"data03no.txt", CrLfLines({" 12", "99"})}},
                       {{1, 1, "家賃収入"}, {2, 0, "710"}},
                       {2, 1, ""},
                       {{1, 2, "5,000"}, {1, 4, "借入金"}},
                       {1, 5, ""},
                       "青色 申告  太郎",
                       " 12",
                       std::nullopt},
        // The taxed book reads the rate too.
        ShortFilesCase{Book::Taxed,
                       {{"data03p2.txt", CrLfLines({"700\t賃貸料\t非課税\t", "710\t礼金"})},
                        {"data03b2.txt", CrLfLines({"100\t現　金\t不課税\t1,000"})},
                        {"data03aa.txt", CrLfLines({"青色 花子"})},
                        {"data03no2.txt", CrLfLines({" 3"})},
                        {"data03zei.txt", CrLfLines({" 8 %", "10"})}},
                       {{1, 2, "非課税"}, {2, 1, "礼金"}},
                       {2, 2, ""},
                       {{1, 3, "1,000"}},
                       {1, 4, ""},
                       "青色 花子",
                       " 3",
                       " 8 %"}),
    [](const auto& test) { return std::string(testing::BookNameOf(test.param.book)); });

// Every file of both books empty, or missing: every default stays.
class StartUpNoFiles : public StartUp, public ::testing::WithParamInterface<bool> {};

// Both books open in one App, plain first. Each Reference is its own App, so one book's defaults
// never mix into the other's comparison. Empty writes zero-byte files under all eight names;
// Missing leaves the folder empty.
TEST_P(StartUpNoFiles, KeepEveryDefault) {
  const bool empty = GetParam();
  if (empty) {
    for (const char* name : {"data03p.txt", "data03b.txt", "data03aa.txt", "data03no.txt",
                             "data03p2.txt", "data03b2.txt", "data03no2.txt", "data03zei.txt"}) {
      data.WriteBytes(name, "");
    }
  }
  for (Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(testing::BookNameOf(book));
    const BookOpening& opening = OpeningOf(book);
    (edition().*opening.ok)();
    Reference fresh(book);
    ExpectRowsAsReference(opening.plAccounts(app), opening.plAccounts(fresh.app), 0);
    ExpectRowsAsReference(opening.openingBalances(app), opening.openingBalances(fresh.app), 0);
    EXPECT_EQ(opening.name(app).Text(), "");
    // With no stored number, every entry-number label shows 1.
    for (const Label* number : opening.numbers(app)) EXPECT_EQ(number->Caption(), "1");
    if (TextBox* rate = opening.rate(app)) {
      EXPECT_EQ(rate->Text(), "");
    }
  }
  // Empty or missing files raise no message at all.
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, StartUpNoFiles, ::testing::Values(true, false),
                         [](const auto& test) {
                           return std::string(test.param ? "Empty" : "Missing");
                         });

struct VoucherNoCase {
  const char* name;
  const char* bytes;  // nullptr: no file
  const char* shown;
};

void PrintTo(const VoucherNoCase& c, std::ostream* out) { *out << c.name; }

class StoredVoucherNo : public StartUp, public ::testing::WithParamInterface<VoucherNoCase> {};

TEST_P(StoredVoucherNo, ShowsInBothBooksAsStored) {
  const VoucherNoCase& c = GetParam();
  if (c.bytes != nullptr) {
    // Both books' number files get the same bytes, so every case checks that the two books read
    // the number by one rule.
    data.WriteBytes("data03no.txt", c.bytes);
    data.WriteBytes("data03no2.txt", c.bytes);
  }
  for (Book book : {Book::Plain, Book::Taxed}) {
    (edition().*OpeningOf(book).ok)();
    for (const Label* number : OpeningOf(book).numbers(app)) {
      EXPECT_EQ(number->Caption(), c.shown) << number->Name();
    }
  }
}

// As stored, the first line is shown verbatim, with its leading blank kept (" 12"), later lines
// dropped ("25\r\n26\r\n" shows 25), no line end needed ("7"), and 6000 accepted. No file, an
// empty or blank first line, text, 0, 6001, or the case named ByteOrderMark all fall back to 1.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredVoucherNo,
    ::testing::Values(VoucherNoCase{"Missing", nullptr, "1"}, VoucherNoCase{"Empty", "", "1"},
                      VoucherNoCase{"EmptyLine", "\r\n", "1"},
                      VoucherNoCase{"BlankLine", "   \r\n", "1"},
                      VoucherNoCase{"LeadingBlankKept", " 12\r\n", " 12"},
                      VoucherNoCase{"FirstLineOnly", "25\r\n26\r\n", "25"},
                      VoucherNoCase{"NoLineEnd", "7", "7"},
                      VoucherNoCase{"TheFullBooksNumber", "6000\r\n", "6000"},
                      // No entry number: as good as none.
                      VoucherNoCase{"Text", "abc\r\n", "1"},
                      VoucherNoCase{"Zero", "0\r\n", "1"},
                      VoucherNoCase{"BeyondTheFullBook", "6001\r\n", "1"},
                      VoucherNoCase{"ByteOrderMark", "\xEF\xBB\xBF" "12\r\n", "1"}),
    [](const auto& test) { return std::string(test.param.name); });

// Both books are opened with only data03p.txt present, then the folder is listed. No file may be
// created, even for the other book, and data03p.txt must keep its bytes.
TEST_F(StartUp, WritesNoFile) {
  data.Write("data03p.txt", CrLfLines({"700\t賃貸料"}));
  edition().Command1.Click();
  edition().Command2.Click();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.Folder())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"data03p.txt"});
  EXPECT_EQ(data.Read("data03p.txt"), CrLfLines({"700\t賃貸料"}));
}

// A second "OK" of the open book pastes its files over it again, without
// loading its screens again: edits the files hold are overwritten, edits of
// rows the files lack stay. A rate or name typed but not confirmed with its
// "OK" is used by nothing: the boxes show the stored ones again. Nothing is
// written.
struct AgainCase {
  Book book;
  std::vector<std::pair<std::string, std::string>> files;  // name, text
  // A profit-and-loss row past the end of the case's file; an edit there must survive the second
  // OK.
  int rowTheFileLacks;
  // Back to the edition screen through an information page opened before
  // the choice (which is the one screen made anew).
  std::function<void(App&)> throughAPage;
  std::string name;
  std::string number;
  std::optional<std::string> rate;
  std::string menu;
};

void PrintTo(const AgainCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

class StartUpAgain : public StartUp, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(StartUpAgain, PastesTheFilesOverTheOpenBookWithoutLoadingScreensAgain) {
  const AgainCase& c = GetParam();
  const BookOpening& opening = OpeningOf(c.book);
  for (const auto& [name, text] : c.files) data.Write(name, text);
  (edition().*opening.ok)();
  // pl is a reference read again after the second OK. That holds only because the second OK does
  // not load the book's screens anew.
  Grid& pl = opening.plAccounts(app);
  pl.setTextMatrix(1, 1, "unsaved edit");
  pl.setTextMatrix(c.rowTheFileLacks, 1, "kept edit");
  opening.name(app).setText("typed name");
  // The shown number is set to 9, but the labels must afterwards read c.number, the file's value.
  app.book(c.book).numbers.Set({.next = c.number, .shown = "9"});
  if (TextBox* rate = opening.rate(app)) rate->setText("10");  // typed, never confirmed
  // The information page is the one screen the detour may add, hence screens + 1 below.
  const std::size_t screens = app.Screens().size();

  c.throughAPage(app);
  (edition().*opening.ok)();

  EXPECT_EQ(app.Screens().size(), screens + 1);
  // Row 1 comes from the file again, so its unsaved edit is gone; the row the file lacks keeps its
  // edit.
  EXPECT_EQ(pl.TextMatrix(1, 1), "賃貸料A");
  EXPECT_EQ(pl.TextMatrix(c.rowTheFileLacks, 1), "kept edit");
  // The typed name is dropped. The plain case writes no name file and expects an empty box; the
  // taxed case expects the file's name.
  EXPECT_EQ(opening.name(app).Text(), c.name);
  for (const Label* number : opening.numbers(app)) EXPECT_EQ(number->Caption(), c.number);
  if (c.rate) {
    ASSERT_NE(opening.rate(app), nullptr);
    // The rate typed as 10 gives way to the stored 8.
    EXPECT_EQ(opening.rate(app)->Text(), *c.rate);
  }
  // Each file still holds its text, so the second OK wrote nothing.
  for (const auto& [name, text] : c.files) EXPECT_EQ(data.Read(name), text) << name;
  EXPECT_EQ(Shown(app), std::vector<std::string>{c.menu});
}

INSTANTIATE_TEST_SUITE_P(
    Books, StartUpAgain,
    ::testing::Values(
        AgainCase{Book::Plain,
                  {{"data03p.txt", CrLfLines({"700\t賃貸料A"})},
                   {"data03no.txt", CrLfLines({"5"})}},
                  3,
                  [](App& a) {
                    a.screen<Form36>().Show();
                    a.screen<Form36>().Command2.Click();
                  },
                  "",
                  "5",
                  std::nullopt,
                  "Form13"},
        AgainCase{Book::Taxed,
                  {{"data03p2.txt", CrLfLines({"700\t賃貸料A\t課税\t"})},
                   {"data03aa.txt", CrLfLines({"青色 花子"})},
                   {"data03no2.txt", CrLfLines({"7"})},
                   {"data03zei.txt", CrLfLines({"8"})}},
                  2,
                  [](App& a) {
                    a.screen<Form34>().Show();
                    a.screen<Form34>().Command1.Click();
                  },
                  "青色 花子",
                  "7",
                  "8",
                  "Form19"}),
    [](const auto& test) { return std::string(testing::BookNameOf(test.param.book)); });

// The second OK leaves the first book's menu shown as well; OpenBook reports only the book opened
// last.
TEST_F(StartUp, TheOtherOKOpensTheOtherBookBesideTheFirst) {
  edition().Command1.Click();
  edition().Command2.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form13", "Form19"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Taxed);
}

// Opening the plain book must create none of the taxed book's screens; existing returns nullptr
// for a screen never made.
TEST_F(StartUp, AnOKTouchesOnlyItsOwnBook) {
  edition().Command1.Click();
  EXPECT_EQ(app.existing<Form19>(), nullptr);
  EXPECT_EQ(app.existing<Form24>(), nullptr);
  EXPECT_EQ(app.existing<Form21>(), nullptr);
}

TEST_F(StartUp, ABookWhoseFileCannotBeReadIsReportedAndNotOpened) {
  // A directory under the file's name makes reading it fail while the name still exists.
  std::filesystem::create_directory(data.Path("data03b.txt"));  // not a readable file
  edition().Command1.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find("data03b.txt"), std::string::npos);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  // After the failure, the edition screen stays the only one shown and no book counts as open.
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), std::nullopt);

  // Once the file can be read, the same button opens the book.
  std::filesystem::remove(data.Path("data03b.txt"));
  // With the directory removed the file is missing, which loads as defaults, so the same click now
  // opens the book.
  edition().Command1.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form13"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Plain);
}

TEST_F(StartUp, InformationPagesOpenOnTopOfTheEditionScreen) {
  // Command3 and Command4 stack their pages on top in click order, leaving Form17 shown and no
  // book open.
  edition().Command3.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17", "Form36"}));
  edition().Command4.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17", "Form36", "Form34"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), std::nullopt);
}

}  // namespace
}  // namespace ledgerdesk
