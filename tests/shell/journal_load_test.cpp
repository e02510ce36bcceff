/*
 * Tests that each button loading a book's journal file fills that book's journal grid. Stored
 * lines are pasted over the grid and the current cell goes back to row 1, column 0. A missing file
 * leaves the grid's text as it is and shows no message. A file that cannot be read gives one
 * message naming it, and the button's screen stays the only one shown. The rows of kLoaders drive
 * the JournalLoad suite and are reused by UnreadableJournal, which opens an eight-entry book
 * through Form17 and checks that nothing writes over the stored journal until a load succeeds.
 */
#include <filesystem>
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "shell/form37.h"
#include "shell/form47.h"
#include "app/book_screens.h"
#include "journal/journal_test_support.h"
#include "shell/form17.h"
#include "support/file_faults.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"
#include "support/both_books.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;
using testing::Shown;

// Plain maps to form2's grid and any other book to Form24's, taken from the app itself, so the
// test's writes and the program's load meet in one grid.
Grid& JournalGrid(App& app, Book book) {
  return book == Book::Plain ? app.screen<form2>().MSFlexGrid1 : app.screen<Form24>().MSFlexGrid1;
}

// Any book other than Book::Plain falls through to Form24, so Book::Taxed lands there.
Form& JournalScreen(App& app, Book book) {
  if (book == Book::Plain) return app.screen<form2>();
  return app.screen<Form24>();
}

// A button that loads its book's journal file into the journal screen's grid.
struct Loader {
  const char* name;
  Book book;
  // The screen holding the button. Tests show it before pressing, and a successful load leaves it
  // hidden.
  std::function<Form&(App&)> from;
  std::function<void(App&)> press;
  // False for the statements buttons: their load fills the journal grid, yet the journal screen
  // stays hidden.
  bool showsTheJournalScreen;
};

// Lets gtest name a failing row by its loader rather than print the struct's bytes.
void PrintTo(const Loader& loader, std::ostream* out) { *out << loader.name; }

class JournalLoad : public testing::AppTest, public ::testing::WithParamInterface<Loader> {
 protected:
  // Plain keeps its journal in data03c.txt and Taxed in data03c2.txt; the fixture writes and
  // breaks whichever the row's book uses.
  const char* File() const {
    return GetParam().book == Book::Plain ? "data03c.txt" : "data03c2.txt";
  }
};

TEST_P(JournalLoad, PastesTheStoredJournalOverTheGridEveryTime) {
  const Loader& loader = GetParam();
  data.Write(File(), CrLfLines({"1\t110\t100\t現　金\t700\t賃貸料\t50,000\t一月分",
                                "2\t115\t510\t租税公課\t100\t現　金\t1,000"}));
  Grid& grid = JournalGrid(app, loader.book);
  // Stale text in row 1 is checked below through the grid's last column; the file's first line
  // must replace it.
  grid.setTextMatrix(1, 7, "left by a failed registration");
  grid.setTextMatrix(3, 0, "3");  // a row past the file's last line
  loader.from(app).Show();

  loader.press(app);

  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(1, 1), "110");
  EXPECT_NE(grid.TextMatrix(1, grid.Cols() - 1), "left by a failed registration");
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
  // The file has two lines, so row 3 is never pasted over and keeps the "3" the test put there.
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
  // The grid keeps kJournalRows rows however few lines the file holds.
  EXPECT_EQ(grid.Rows(), kJournalRows);
  EXPECT_EQ(JournalScreen(app, loader.book).Visible(), loader.showsTheJournalScreen);
  EXPECT_FALSE(loader.from(app).Visible());

  // Again: the stored lines come back over whatever the grid holds.
  grid.setTextMatrix(2, 0, "changed");
  loader.from(app).Show();
  loader.press(app);
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
}

// Wherever the user left the journal's current cell, every load starts it
// again at the first entry, as a load into the grid itself always has; a
// load that fails leaves it where it was.
TEST_P(JournalLoad, EveryLoadStartsTheGridAtItsFirstEntry) {
  const Loader& loader = GetParam();
  data.Write(File(), CrLfLines({"1\t110\t100\t現　金\t700\t賃貸料\t50,000\t一月分"}));
  Grid& grid = JournalGrid(app, loader.book);
  // The stored file comes first because the second pass deletes it. Both passes expect the cell
  // back at 1,0, so a missing file still counts as a load.
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "a missing file" : "a stored file");
    if (missing) std::filesystem::remove(data.Path(File()));
    grid.setRow(30);
    grid.setCol(5);
    loader.from(app).Show();
    loader.press(app);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
  }

  // A folder under the journal's name makes the read fail instead of finding no file, so the one
  // message comes and the cell stays at 30,5.
  std::filesystem::create_directory(data.Path(File()));
  grid.setRow(30);
  grid.setCol(5);
  loader.from(app).Show();
  loader.press(app);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(grid.Row(), 30);
  EXPECT_EQ(grid.Col(), 5);
}

TEST_P(JournalLoad, AMissingJournalFileLeavesTheGridAsItIs) {
  const Loader& loader = GetParam();
  Grid& grid = JournalGrid(app, loader.book);
  grid.setTextMatrix(1, 0, "1");
  loader.from(app).Show();
  loader.press(app);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  // The header "ＮＯ" survives too, so the missing file cleared nothing.
  EXPECT_EQ(grid.TextMatrix(0, 0), "ＮＯ");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(JournalLoad, AJournalFileThatCannotBeReadIsReportedAndTheButtonStaysOnItsScreen) {
  const Loader& loader = GetParam();
  // A folder where the file belongs makes it exist yet fail to read.
  std::filesystem::create_directory(data.Path(File()));
  loader.from(app).Show();
  loader.press(app);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find(File()), std::string::npos);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  EXPECT_EQ(Shown(app), std::vector<std::string>{loader.from(app).Name()});
}

// UnreadableJournal picks rows 0 and 3 by index as each book's journal button, so a row inserted
// above them changes that test.
const Loader kLoaders[] = {
    {"PlainMenuJournal", Book::Plain, [](App& a) -> Form& { return a.screen<Form13>(); },
     [](App& a) { a.screen<Form13>().Command2.Click(); }, true},
    {"PlainMenuStatements", Book::Plain, [](App& a) -> Form& { return a.screen<Form13>(); },
     [](App& a) { a.screen<Form13>().Command3.Click(); }, false},
    {"PaidSupportBackToInput", Book::Plain, [](App& a) -> Form& { return a.screen<Form37>(); },
     [](App& a) { a.screen<Form37>().Command5.Click(); }, true},
    {"TaxedMenuJournal", Book::Taxed, [](App& a) -> Form& { return a.screen<Form19>(); },
     [](App& a) { a.screen<Form19>().Command3.Click(); }, true},
    {"TaxedMenuStatements", Book::Taxed, [](App& a) -> Form& { return a.screen<Form19>(); },
     [](App& a) { a.screen<Form19>().Command4.Click(); }, false},
};

// Each row's name becomes the test's suffix, so names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Buttons, JournalLoad, ::testing::ValuesIn(kLoaders),
                         [](const auto& test) { return std::string(test.param.name); });

// A journal file that is there but cannot be read: its permissions (write
// only), or a read that fails inside the file layer.
enum class Unreadable { WriteOnly, FailingRead };

void PrintTo(Unreadable how, std::ostream* out) {
  *out << (how == Unreadable::WriteOnly ? "WriteOnly" : "FailingRead");
}

// A book of eight stored entries, opened; then its journal cannot be read.
class UnreadableJournal : public testing::AppTest,
                          public ::testing::WithParamInterface<std::tuple<Book, Unreadable>> {
 protected:
  Book book() const { return std::get<0>(GetParam()); }
  std::string File() const { return testing::FileName(PartsOf(book()).files.journal); }
  std::string NumberFile() const { return testing::FileName(PartsOf(book()).files.voucherNo); }

  // The probe is switched off first so the setup's own writes and reads go through. The root check
  // comes before anything is written, since GTEST_SKIP here skips the body.
  void SetUp() override {
    probe_.failing = false;
    if (std::get<1>(GetParam()) == Unreadable::WriteOnly && ::geteuid() == 0) {
      GTEST_SKIP() << "root reads a write-only file";
    }
    testing::JournalRows rows;
    for (int n = 1; n <= 8; ++n) rows[n] = {std::to_string(n), "110", "100", "現金"};
    data.Write(File(), testing::JournalText(PartsOf(book()).journal, rows));
    // Nine is one past the eight stored entries. The one registration that succeeds later must
    // store entry 9 and leave "10".
    data.Write(NumberFile(), "9\r\n");
    // Both files are snapshotted before the book opens, so any write from then on shows as a
    // difference.
    journalBytes_ = data.Bytes(File());
    numberBytes_ = data.Bytes(NumberFile());
    app.screen<Form17>().Show();
    (book() == Book::Plain ? app.screen<Form17>().Command1 : app.screen<Form17>().Command2).Click();
  }

  // FailingRead flips the probe; WriteOnly leaves only owner_write and restores owner read/write.
  // The test restores before comparing bytes, since its own read of a write-only file would fail.
  void MakeUnreadable(bool unreadable) {
    if (std::get<1>(GetParam()) == Unreadable::FailingRead) {
      probe_.failing = unreadable;
    } else {
      std::filesystem::permissions(data.Path(File()),
                                   unreadable ? std::filesystem::perms::owner_write
                                              : std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
    }
  }

  // Types a good line into the journal screen and presses its registration.
  void Register() {
    // Picks the book's entry boxes and registration button, so one Register serves both books.
    const testing::JournalScreen screen = testing::JournalScreen::Of(app, book());
    testing::TypeEntry(screen.boxes, "415", "760", "100", "5,400", "修繕");
    screen.registerOk.Click();
  }

  void ExpectBookUntouched() {
    EXPECT_EQ(data.Bytes(File()), journalBytes_);
    EXPECT_EQ(data.Bytes(NumberFile()), numberBytes_);
  }

  // Each message since `first` names the journal file, under the product name.
  void ExpectEachNamesTheJournal(std::size_t first) {
    // Fails outright when no new message came, since the loop below would otherwise check nothing.
    ASSERT_GT(desktop.Messages().size(), first);
    for (std::size_t i = first; i < desktop.Messages().size(); ++i) {
      EXPECT_NE(desktop.Messages()[i].text.find(File()), std::string::npos)
          << desktop.Messages()[i].text;
      EXPECT_EQ(desktop.Messages()[i].title, "ソラミ会計");
    }
  }

  // Built with the fixture on the journal's path; File() reads GetParam and the base's data, both
  // ready by then.
  testing::FailingRead probe_{data.Path(File())};
  std::string journalBytes_;
  std::string numberBytes_;
};

TEST_P(UnreadableJournal, IsNeverWrittenOverUntilALoadSucceeds) {
  Form& menu = ScreensOf(book()).menu(app);
  MakeUnreadable(true);

  // Every button that loads this book's journal reports it and stays.
  for (const Loader& loader : kLoaders) {
    if (loader.book != book()) continue;
    const std::size_t before = desktop.Messages().size();
    // Every screen is hidden first, so Shown afterwards holds only what the press left.
    for (Form* screen : app.Screens()) screen->Hide();
    loader.from(app).Show();
    loader.press(app);
    EXPECT_EQ(desktop.Messages().size(), before + 1) << loader.name;
    ExpectEachNamesTheJournal(before);
    EXPECT_EQ(Shown(app), std::vector<std::string>{loader.from(app).Name()}) << loader.name;
  }

  // Nothing stores the journal screen's grid, which holds none of the entries.
  for (Form* screen : app.Screens()) screen->Hide();
  menu.Show();
  std::size_t before = desktop.Messages().size();
  // The grid holds none of the eight entries here, so a save of it would shrink the stored
  // journal; each attempt must instead report the journal.
  Register();
  if (book() == Book::Plain) app.screen<form2>().Command5.Click();  // "画面元帳" saves too
  ExpectEachNamesTheJournal(before);
  // Readable again before the comparison, so the comparison reads the real bytes.
  MakeUnreadable(false);
  ExpectBookUntouched();

  // A load that succeeds brings the entries back, and registration with them.
  before = desktop.Messages().size();
  for (Form* screen : app.Screens()) screen->Hide();
  menu.Show();
  // Row 0 is PlainMenuJournal and row 3 TaxedMenuJournal.
  kLoaders[book() == Book::Plain ? 0 : 3].press(app);
  EXPECT_TRUE(JournalScreen(app, book()).Visible());
  EXPECT_FALSE(menu.Visible());
  // Row 8 holding "8" shows all eight stored entries came back.
  EXPECT_EQ(JournalGrid(app, book()).TextMatrix(8, 0), "8");
  Register();
  EXPECT_EQ(desktop.Messages().size(), before);
  const std::vector<std::string> lines = testing::StoredLines(data, PartsOf(book()).journal);
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[7].substr(0, 2), "8\t");
  EXPECT_EQ(lines[8].substr(0, 2), "9\t");
  EXPECT_EQ(data.Bytes(NumberFile()), "10\r\n");
}

// Combine yields four cases, each book with each way of being unreadable.
INSTANTIATE_TEST_SUITE_P(
    Books, UnreadableJournal,
    ::testing::Combine(::testing::Values(Book::Plain, Book::Taxed),
                       ::testing::Values(Unreadable::WriteOnly, Unreadable::FailingRead)),
    [](const auto& test) {
      return std::string(testing::BookNameOf(std::get<0>(test.param))) +
             (std::get<1>(test.param) == Unreadable::WriteOnly ? "WriteOnlyFile" : "FailingRead");
    });

// Through the support corner in a run in which the journal screen was never

// opened: it is created (its grid laid out) and then filled from the file.
class SupportCornerRoute : public testing::AppTest {};

// Goes Form13 Command6, then Form47 Command1, then Form37 Command5, into a journal screen not yet
// made.
TEST_F(SupportCornerRoute, EntersTheJournalWithItsJournalWhenNeverOpenedBefore) {
  data.Write("data03c.txt", CrLfLines({"1\t110\t100\t現　金\t700\t賃貸料\t50,000\t一月分"}));
  app.screen<Form13>().Show();
  app.screen<Form13>().Command6.Click();
  app.screen<Form47>().Command1.Click();
  // Confirms form2 has not been made yet, so the press below is what creates it.
  ASSERT_EQ(app.existing<form2>(), nullptr);
  app.screen<Form37>().Command5.Click();
  const form2* journal = app.existing<form2>();
  ASSERT_NE(journal, nullptr);
  EXPECT_TRUE(journal->Visible());
  // The header cell shows the grid was laid out before the file's row filled it.
  EXPECT_EQ(journal->MSFlexGrid1.TextMatrix(0, 0), "ＮＯ");
  EXPECT_EQ(journal->MSFlexGrid1.TextMatrix(1, 7), "一月分");
  EXPECT_FALSE(app.screen<Form37>().Visible());
}

}  // namespace
}  // namespace ledgerdesk
