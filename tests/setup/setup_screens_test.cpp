// The two set-up screens (plain Form4, taxed Form18): the user's name and
// file creation through the save dialog.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <optional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "app/screen.h"
#include "books/book_parts.h"
#include "platform/code_page.h"
#include "platform/folder_lock.h"
#include "books/data_files.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "setup/setup_screen.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/shared/statement_screens.h"
#include "journal/journal_test_support.h"
#include "support/data_folder.h"
#include "support/value_printers.h"
#include "support/file_bytes.h"

namespace ledgerdesk {
namespace {

using testing::AppTest;

// One set-up screen through the roles of its widgets.
struct SetupUnderTest {
  const char* what;
  Form& (*form)(App&);
  TextBox& (*name)(App&);
  CommandButton& (*createFile)(App&);
  const char* title;  // before any creation
  const char* titlePrefix;
};

void PrintTo(const SetupUnderTest& screen, std::ostream* out) { *out << screen.what; }

const std::vector<SetupUnderTest>& SetupScreens() {
  static const std::vector<SetupUnderTest> screens = {
      {"Form4", [](App& a) -> Form& { return a.screen<Form4>(); },
       [](App& a) -> TextBox& { return a.screen<Form4>().Text1; },
       [](App& a) -> CommandButton& { return a.screen<Form4>().Command1; }, "form4", "form4"},
      {"Form18", [](App& a) -> Form& { return a.screen<Form18>(); },
       [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) -> CommandButton& { return a.screen<Form18>().Command2; }, "Form18", "form18"},
  };
  return screens;
}

// Every button that stores the name.
struct NameButton {
  const char* what;
  TextBox& (*name)(App&);
  CommandButton& (*button)(App&);
};

const std::vector<NameButton>& NameButtons() {
  static const std::vector<NameButton> buttons = {
      {"Form4 登　録", [](App& a) -> TextBox& { return a.screen<Form4>().Text1; },
       [](App& a) -> CommandButton& { return a.screen<Form4>().Command4; }},
      {"Form18 登録", [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) -> CommandButton& { return a.screen<Form18>().Command4; }},
      {"Form18 実　行", [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) -> CommandButton& { return a.screen<Form18>().Command3; }},
  };
  return buttons;
}

class SetupScreenTest : public AppTest {};

TEST_F(SetupScreenTest, TheScreensShowTheirOwnTitles) {
  EXPECT_EQ(app.screen<Form4>().Caption(), "form4");
  EXPECT_EQ(app.screen<Form18>().Caption(), "Form18");
  EXPECT_EQ(app.screen<Form4>().Label2.Caption(), "氏　　　名");
  EXPECT_EQ(app.screen<Form18>().Label3.Caption(), "氏　　名");
}

TEST_F(SetupScreenTest, EveryNameButtonStoresTheNameAsOneLine) {
  for (const NameButton& b : NameButtons()) {
    for (const char* name : {"山田　太郎 商店", ""}) {
      SCOPED_TRACE(std::string(b.what) + " [" + name + "]");
      std::filesystem::remove(data.Path("data03aa.txt"));
      b.name(app).setText(name);
      b.button(app).Click();
      EXPECT_EQ(data.Bytes("data03aa.txt"), Utf8ToCp932(name) + "\r\n");
      EXPECT_EQ(ReadOneLineFile(app.Path(data_files::kUserName)), name);
      EXPECT_EQ(b.name(app).Text(), name);
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(SetupScreenTest, TheNameStoredInOneBookIsShownByTheOtherAtItsNextStart) {
  app.screen<Form4>().Text1.setText("佐藤 花子");
  app.screen<Form4>().Command4.Click();
  {
    testing::TestDesktop nextDesktop{data.Root()};
    App nextRun{nextDesktop};
    nextRun.screen<Form17>().Command2.Click();
    EXPECT_EQ(nextRun.screen<Form18>().Text1.Text(), "佐藤 花子");
    nextRun.screen<Form18>().Text1.setText("鈴木 一郎");
    nextRun.screen<Form18>().Command3.Click();
  }
  testing::TestDesktop thirdDesktop{data.Root()};
  App thirdRun{thirdDesktop};
  thirdRun.screen<Form17>().Command1.Click();
  EXPECT_EQ(thirdRun.screen<Form4>().Text1.Text(), "鈴木 一郎");
}

TEST_F(SetupScreenTest, ANameThatCannotBeWrittenIsReportedAndTheScreenStays) {
  data.RemoveFolder();
  for (const NameButton& b : NameButtons()) {
    SCOPED_TRACE(b.what);
    const std::size_t seen = desktop.Messages().size();
    b.name(app).setText("山田");
    b.button(app).Click();
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    // What could not be done, to which file, then the system's words.
    const std::string& text = desktop.Messages().back().text;
    const std::string what =
        "ファイル「" + app.Path(data_files::kUserName).string() + "」に書き込めませんでした。\n";
    EXPECT_EQ(text.substr(0, what.size()), what);
    EXPECT_GT(text.size(), what.size());
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
    EXPECT_EQ(b.name(app).Text(), "山田");
  }
}

// The taxed set-up goes on to its account screen first and stores the name
// after, so a name that cannot be stored never keeps the user from the
// account tables; the failure is reported over the account screen.
TEST_F(SetupScreenTest, TheTaxedSetupShowsTheAccountsFirstThenStoresTheName) {
  Form18& setup = app.screen<Form18>();
  setup.Show();
  Form20& accounts = app.screen<Form20>();
  std::vector<std::string> steps;
  accounts.Subscribe([&](Form::Event event) {
    if (event == Form::Event::Shown) {
      steps.push_back("shown, name file " +
                      std::string(data.Exists("data03aa.txt") ? "written" : "not written"));
    }
  });
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable);
    steps.clear();
    accounts.Hide();
    if (!writable) data.RemoveFolder();
    const std::size_t seen = desktop.Messages().size();
    setup.Text1.setText("鈴木");
    setup.Command3.Click();
    EXPECT_EQ(steps, std::vector<std::string>{"shown, name file not written"});
    EXPECT_TRUE(accounts.Visible());
    EXPECT_TRUE(setup.Visible());
    if (writable) {
      EXPECT_EQ(desktop.Messages().size(), seen);
      EXPECT_EQ(data.Read("data03aa.txt"), "鈴木\r\n");
      std::filesystem::remove(data.Path("data03aa.txt"));
    } else {
      ASSERT_EQ(desktop.Messages().size(), seen + 1);
      EXPECT_NE(desktop.Messages().back().text.find("data03aa.txt"), std::string::npos);
    }
  }
}

TEST_F(SetupScreenTest, TheTaxedSetupStaysShownUnderItsAccountScreens) {
  Form18& setup = app.screen<Form18>();
  setup.Show();
  setup.Command3.Click();
  Form20& accounts = app.screen<Form20>();
  EXPECT_TRUE(accounts.Visible());
  EXPECT_TRUE(setup.Visible());
  accounts.Command4.Click();  // "メニュー"
  EXPECT_TRUE(app.screen<Form19>().Visible());
  EXPECT_FALSE(accounts.Visible());
  EXPECT_TRUE(setup.Visible());
  setup.Command1.Click();  // its own "メニュー"
  EXPECT_FALSE(setup.Visible());
  EXPECT_TRUE(app.screen<Form19>().Visible());
}

TEST_F(SetupScreenTest, ThePlainSetupLeadsToTheAccountsAndTheMenu) {
  Form4& setup = app.screen<Form4>();
  setup.Show();
  setup.Command2.Click();
  EXPECT_TRUE(app.screen<Form6>().Visible());
  EXPECT_FALSE(setup.Visible());
  setup.Show();
  setup.Command3.Click();
  EXPECT_TRUE(app.screen<Form13>().Visible());
  EXPECT_FALSE(setup.Visible());
  EXPECT_FALSE(data.Exists("data03aa.txt"));  // neither stores the name
}

TEST(CreatedFileText, PadsToTheNextPrintZoneCountingFullWidthAsTwoColumns) {
  struct Case {
    const char* name;
    int blanks;
  };
  for (const Case& c : {
           Case{"", 14},
           Case{"abc", 11},
           Case{"abcdefghijklm", 1},    // 13 columns
           Case{"abcdefghijklmn", 14},  // a zone exactly: on to the next one
           Case{"abcdefghijklmno", 13},
           Case{"山田", 10},
           Case{"ｱｲｳ", 11},               // half-width katakana take one column
           Case{"山田太郎商店株式", 12},  // 16 columns
           Case{"山田　太郎", 4},
           Case{"Zoë", 11},  // written as "Zo?"
       }) {
    EXPECT_EQ(CreatedFileText(c.name), std::string(c.name) + std::string(c.blanks, ' ')) << c.name;
  }
}

class FileCreationTest : public AppTest, public ::testing::WithParamInterface<SetupUnderTest> {
 protected:
  Form& form() { return GetParam().form(app); }
  void Create(const char* name) {
    GetParam().name(app).setText(name);
    GetParam().createFile(app).Click();
  }
  std::string TitleFor(const std::filesystem::path& path) const {
    return std::string(GetParam().titlePrefix) + path.string();
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, FileCreationTest, ::testing::ValuesIn(SetupScreens()),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_P(FileCreationTest, ACancelWritesNothingAndKeepsTheTitle) {
  form().Show();
  desktop.AnswerSaveDialog(std::nullopt);
  Create("abc");
  ASSERT_EQ(desktop.SaveDialogs().size(), 1u);
  EXPECT_EQ(desktop.SaveDialogs()[0].filter, "テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
  EXPECT_EQ(desktop.SaveDialogs()[0].startPath, std::filesystem::path());
  EXPECT_EQ(form().Caption(), GetParam().title);
  EXPECT_TRUE(std::filesystem::is_empty(data.Folder()));
  EXPECT_TRUE(form().Visible());
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(FileCreationTest, ANewFileHoldsTheNameAndItsBlanksWithoutALineEnd) {
  form().Show();
  const auto path = data.Path("notes.txt");
  desktop.AnswerSaveDialog(path);
  Create("abc");
  EXPECT_EQ(data.Bytes("notes.txt"), "abc           ");
  EXPECT_EQ(form().Caption(), TitleFor(path));
  EXPECT_TRUE(form().Visible());

  // A full-width name, in code page 932; the dialog now starts at the last path.
  const auto second = data.Path("memo");
  desktop.AnswerSaveDialog(second);
  Create("山田");
  EXPECT_EQ(data.Bytes("memo"), Utf8ToCp932("山田") + std::string(10, ' '));
  EXPECT_EQ(desktop.SaveDialogs().at(1).startPath, path);
  EXPECT_EQ(form().Caption(), TitleFor(second));

  // An empty name box gives fourteen blanks.
  desktop.AnswerSaveDialog(path);
  Create("");
  EXPECT_EQ(data.Bytes("notes.txt"), std::string(14, ' '));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(FileCreationTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  data.Write("notes.txt", "stored\r\n");
  const auto path = data.Path("notes.txt");
  desktop.AnswerSaveDialog(data.Path("first.txt"));
  Create("x");
  const std::string title = form().Caption();
  // Declined in the dialog's question: nothing written, the title kept.
  desktop.AnswerSaveDialog(std::nullopt);
  Create("abc");
  EXPECT_EQ(data.Read("notes.txt"), "stored\r\n");
  EXPECT_EQ(form().Caption(), title);
  // Agreed: the content is replaced.
  desktop.AnswerSaveDialog(path);
  Create("abc");
  EXPECT_EQ(data.Bytes("notes.txt"), "abc           ");
  EXPECT_EQ(form().Caption(), TitleFor(path));
}

// The lock file made anew would leave the running program's lock on a file
// no longer in the folder, and a second copy could open the same books: it
// is refused, also through a link or a second name, and the lock keeps
// holding.
TEST_P(FileCreationTest, TheFoldersLockFileIsRefusedAndTheLockKeepsHolding) {
  std::optional<FolderLock> lock = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(lock && lock->Held());
  const std::filesystem::path lockFile = data.Path(FolderLock::kFileName);
  const auto inode = [&lockFile] {
    struct stat status {};
    EXPECT_EQ(::stat(lockFile.c_str(), &status), 0);
    return status.st_ino;
  };
  const auto before = inode();
  std::filesystem::create_symlink(lockFile, data.Root() / "notes.txt");
  // A second name of the same file, as another path to the folder (a bind
  // mount) gives it: the file is known by what it is, not by its path.
  std::filesystem::create_hard_link(lockFile, data.Root() / "second name");
  form().Show();
  for (const std::filesystem::path& chosen :
       {lockFile, data.Root() / "notes.txt", data.Root() / "second name"}) {
    SCOPED_TRACE(chosen.string());
    const std::size_t told = desktop.Messages().size();
    desktop.AnswerSaveDialog(chosen);
    Create("abc");
    ASSERT_EQ(desktop.Messages().size(), told + 1);
    EXPECT_NE(desktop.Messages().back().text.find(chosen.string()), std::string::npos);
    EXPECT_NE(desktop.Messages().back().text.find("作成しませんでした"), std::string::npos);
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
    EXPECT_EQ(inode(), before);
    EXPECT_TRUE(std::filesystem::is_empty(lockFile));
    EXPECT_FALSE(FolderLock::TryLock(data.Folder())) << "a second copy could open the folder";
  }
  EXPECT_TRUE(std::filesystem::is_symlink(data.Root() / "notes.txt"));
}

TEST_P(FileCreationTest, AnUnwritablePathIsReportedAndStillNamedInTheTitle) {
  form().Show();
  const auto path = data.Root() / "no such folder" / "data03c.txt";
  desktop.AnswerSaveDialog(path);
  Create("abc");
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_FALSE(desktop.Messages()[0].text.empty());
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(form().Caption(), TitleFor(path));
  EXPECT_TRUE(form().Visible());
}

// What a new start on a data folder makes of the book and of one line
// registered at once: the name and rate boxes as the start fills them, the
// stored journal and number, the annual statements computed from them, and
// every message.
struct NextStart {
  std::string name, rate, journal, number;
  std::vector<std::string> profitAndLoss, balanceSheet;
  std::vector<std::string> messages;
  bool operator==(const NextStart&) const = default;
};

void PrintTo(const NextStart& start, std::ostream* out) {
  *out << "name \"" << start.name << "\", rate \"" << start.rate << "\", number \""
       << start.number << "\", messages:";
  for (const std::string& message : start.messages) *out << " \"" << message << "\"";
  *out << "\n  journal: " << start.journal.size() << " bytes";
  const std::string journal = Cp932ToUtf8(start.journal);
  int line = 0;
  for (std::size_t at = 0; at < journal.size();) {
    const std::size_t end = std::min(journal.find("\r\n", at), journal.size());
    const std::string text = journal.substr(at, end - at);
    ++line;
    if (text.find_first_not_of('\t') != std::string::npos) *out << "\n    " << line << ": " << text;
    at = end + 2;
  }
  *out << "\n  profit and loss: ";
  testing::PrintLines(start.profitAndLoss, out);
  *out << "\n  balance sheet: ";
  testing::PrintLines(start.balanceSheet, out);
}

std::vector<std::string> EveryCell(const Grid& grid) {
  std::vector<std::string> cells;
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
  }
  return cells;
}

NextStart RegisterAfterANewStart(const testing::DataFolder& data, Book book) {
  const bool plain = book == Book::Plain;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
  Form17& start = app.screen<Form17>();
  start.Show();
  (plain ? start.Command1 : start.Command2).Click();
  NextStart next;
  next.name = app.book(book).userName.Get();
  next.rate = app.book(book).rate.Get();

  (plain ? app.screen<Form13>().Command2 : app.screen<Form19>().Command3).Click();
  const testing::JournalScreen journal = testing::JournalScreen::Of(app, book);
  testing::TypeEntry(journal.boxes, "101", "100", "700", "50000", "1月分家賃");
  journal.registerOk.Click();
  const BookFiles& files = PartsOf(book).files;
  auto bytes = [&data](std::string_view file) {
    const std::string name = testing::FileName(file);
    return data.Exists(name) ? data.Bytes(name) : std::string();
  };
  next.journal = bytes(files.journal);
  next.number = bytes(files.voucherNo);

  // The year's statements, the taxed book's at a rate stored from its menu.
  (plain ? app.screen<form2>().Command6 : app.screen<Form24>().Command3).Click();
  if (!plain) {
    app.screen<Form19>().Text1.setText("8");
    app.screen<Form19>().Command6.Click();
  }
  if (plain) {
    app.screen<Form13>().Command3.Click();
    app.screen<Form9>().Command1.Click();
    app.screen<Form10>().Command1.Click();
    app.screen<Form10>().Command2.Click();
    app.screen<Form11>().Command1.Click();
  } else {
    app.screen<Form19>().Command4.Click();
    app.screen<Form26>().Command1.Click();
    app.screen<Form27>().Command1.Click();
    app.screen<Form27>().Command2.Click();
    app.screen<Form28>().Command1.Click();
  }
  next.profitAndLoss = EveryCell(StatementScreensOf(book).annualPLGrid(app));
  next.balanceSheet = EveryCell(StatementScreensOf(book).annualBalanceSheetGrid(app));
  for (const auto& message : desktop.Messages()) next.messages.push_back(message.text);
  return next;
}

// One data file of a book, created on the book's own set-up screen.
struct OwnDataFile {
  Book book;
  std::string_view file;
};

void PrintTo(const OwnDataFile& created, std::ostream* out) {
  *out << testing::BookNameOf(created.book) << " " << created.file;
}

std::vector<OwnDataFile> EveryOwnDataFile() {
  std::vector<OwnDataFile> every;
  for (const Book book : {Book::Plain, Book::Taxed}) {
    const BookFiles& f = PartsOf(book).files;
    for (const std::string_view file :
         {f.journal, f.voucherNo, f.openingBalances, f.plAccounts, f.taxRate, f.userName}) {
      if (!file.empty()) every.push_back({book, file});
    }
  }
  return every;
}

class CreatingADataFile : public AppTest, public ::testing::WithParamInterface<OwnDataFile> {
 protected:
  Book book() const { return GetParam().book; }
  std::string fileName() const { return testing::FileName(GetParam().file); }
  bool isNameFile() const { return GetParam().file == PartsOf(book()).files.userName; }

  void SetUp() override { OpenTheSetUpScreenOf(book()); }

  // The book opened as at start-up and its set-up screen shown from the menu.
  void OpenTheSetUpScreenOf(Book opened) {
    Form17& start = app.screen<Form17>();
    start.Show();
    (opened == Book::Plain ? start.Command1 : start.Command2).Click();
    (opened == Book::Plain ? app.screen<Form13>().Command5 : app.screen<Form19>().Command2).Click();
  }

  // "山田" in the name box, and the file created at `chosen` from the set-up
  // screen of `on` (the parameter's book unless told).
  void CreateThroughTheSetUpScreen(const std::filesystem::path& chosen) {
    CreateThroughTheSetUpScreenOf(book(), chosen);
  }
  void CreateThroughTheSetUpScreenOf(Book on, const std::filesystem::path& chosen) {
    ScreensOf(on).userName(app).setText("山田");
    desktop.AnswerSaveDialog(chosen);
    (on == Book::Plain ? app.screen<Form4>().Command1 : app.screen<Form18>().Command2).Click();
  }

  // What the book's file holds once created: the name as "登　録" stores it,
  // or nothing at all.
  std::string Created() const { return isNameFile() ? Utf8ToCp932("山田") + "\r\n" : ""; }
};

INSTANTIATE_TEST_SUITE_P(Files, CreatingADataFile, ::testing::ValuesIn(EveryOwnDataFile()),
                         [](const auto& test) {
                           std::string name = testing::FileName(test.param.file);
                           return std::string(testing::BookNameOf(test.param.book)) + "_" +
                                  name.substr(0, name.find('.'));
                         });

// Made as told, the file leaves the book as a book without it would be: a
// new start registers the first line as on an empty data folder.
TEST_P(CreatingADataFile, MakesItAsTheBookReadsItEmptySoTheNextStartRegisters) {
  CreateThroughTheSetUpScreen(data.Path(fileName()));
  EXPECT_EQ(data.Bytes(fileName()), Created());
  EXPECT_TRUE(desktop.Messages().empty());

  testing::DataFolder withoutIt;
  NextStart expected = RegisterAfterANewStart(withoutIt, book());
  ASSERT_TRUE(expected.messages.empty());
  if (isNameFile()) expected.name = "山田";
  EXPECT_EQ(RegisterAfterANewStart(data, book()), expected);
}

// The data folder named another way (through "..", or a link to it) is the
// same folder; an existing file is replaced once the dialog has asked.
TEST_P(CreatingADataFile, KnowsTheFileByWhereItLeadsAndReplacesOneThatExists) {
  data.Write(fileName(), "stored\r\n");
  const std::filesystem::path link = data.Root() / "書類";
  std::filesystem::create_directory_symlink(data.Folder(), link);
  for (const std::filesystem::path& chosen :
       {data.Root() / "hinoki" / ".." / "hinoki" / "." / fileName(), link / fileName()}) {
    SCOPED_TRACE(chosen.string());
    CreateThroughTheSetUpScreen(chosen);
    EXPECT_EQ(data.Bytes(fileName()), Created());
    data.Write(fileName(), "stored\r\n");
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// The set-up text names the plain book's files on both set-up screens: a
// data file of the other book made from this book's screen is made as that
// book reads it too, never with the name where its first line belongs.
TEST_P(CreatingADataFile, IsMadeAsItsBookReadsItFromTheOtherBooksSetUpScreenToo) {
  const Book other = book() == Book::Plain ? Book::Taxed : Book::Plain;
  OpenTheSetUpScreenOf(other);
  CreateThroughTheSetUpScreenOf(other, data.Path(fileName()));
  EXPECT_EQ(data.Bytes(fileName()), Created());
  EXPECT_TRUE(desktop.Messages().empty());
}

// Only the data files in the data folder are made empty: a name
// of its own, the name without its ".txt", the file in another folder keep
// the name and its blanks.
TEST_P(CreatingADataFile, AnyOtherFileKeepsTheNameAndItsBlanks) {
  const std::string withoutExtension = fileName().substr(0, fileName().find('.'));
  std::filesystem::create_directory(data.Root() / "other");
  for (const std::filesystem::path& chosen :
       {data.Path("notes.txt"), data.Path(withoutExtension), data.Root() / "other" / fileName()}) {
    SCOPED_TRACE(chosen.string());
    CreateThroughTheSetUpScreen(chosen);
    EXPECT_EQ(testing::FileBytes(chosen),
              Utf8ToCp932("山田") + std::string(10, ' '));
  }
  EXPECT_FALSE(data.Exists(fileName()));
}

TEST_F(SetupScreenTest, ACreatedNameFileIsTheNameTheOtherBookShowsAtItsNextStart) {
  desktop.AnswerSaveDialog(data.Path("data03aa.txt"));
  app.screen<Form4>().Text1.setText("abc");
  app.screen<Form4>().Command1.Click();
  ASSERT_EQ(data.Bytes("data03aa.txt"), "abc\r\n");
  testing::TestDesktop nextDesktop{data.Root()};
  App nextRun{nextDesktop};
  nextRun.screen<Form17>().Command2.Click();
  EXPECT_EQ(nextRun.screen<Form18>().Text1.Text(), "abc");
}

TEST_F(SetupScreenTest, ACreatedAccountFileLeavesItsTableAsItWas) {
  desktop.AnswerSaveDialog(data.Path("data03b.txt"));
  app.screen<Form4>().Text1.setText("abc");
  app.screen<Form4>().Command1.Click();
  ASSERT_EQ(data.Bytes("data03b.txt"), "");
  Form6& accounts = app.screen<Form6>();
  accounts.Command4.Click();  // "ファイル開"
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(1, 0), "100");
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(1, 1), "現　金");
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(2, 0), "110");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace ledgerdesk
