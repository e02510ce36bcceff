// Every bad input the set-up screens, the rate and the account screens of
// both books can receive, tried once on a book opened as start-up opens it:
// the user's name, file creation, the rate, account names, opening balances,
// and the data folder or a data file that cannot be written or read.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "setup/account_test_support.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "support/bad_input.h"
#include "support/file_bytes.h"

namespace ledgerdesk {
namespace {
namespace bad_input_setup_test {

using testing::BadInput;
using testing::Box;

// Pointers to BookFiles members name a data file the same way for both books; File() and Path()
// turn one into a name or a path through PartsOf(book).files, and the inputs below also list them
// in .written.
constexpr auto kUserName = &BookFiles::userName;
constexpr auto kTaxRate = &BookFiles::taxRate;
constexpr auto kOpeningBalances = &BookFiles::openingBalances;
constexpr auto kPLAccounts = &BookFiles::plAccounts;

// Keeps what follows the last backslash of a program path, so "a\\b.txt" gives "b.txt"; with no
// backslash, rfind gives npos, npos + 1 wraps to 0, and the whole path is kept.
std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

// A book opened by the edition screen over its stored account tables, name
// and rate, with the screens of one book seen through the roles they play.
struct SetupWorld {
  // The world holds references only: app, data folder and desktop are owned elsewhere and must
  // outlive it.
  SetupWorld(App& theApp, testing::DataFolder& theData, testing::RecordingDesktop& theDesktop, Book theBook)
      : app(theApp), data(theData), desktop(theDesktop), book(theBook) {
    // The P&L table, the name and the rate are stored before the edition screen is clicked, so
    // that opening the book finds them on disk.
    CellTable pl("pl", kPLAccountRows, PartsOf(book).plAccounts.Cols());
    WritePLAccountDefaults(pl, PartsOf(book).plAccounts);
    SaveGridFile(pl, Path(kPLAccounts));
    // Each stored line ends in CR LF, the same ending that NameStored and RateStored expect after
    // a store.
    data.Write(File(kUserName), "山田\r\n");
    data.Write("data03zei.txt", "8\r\n");
    // Command1 of Form17 opens the plain book and Command2 opens the taxed one; the screens used
    // afterwards depend on which button was clicked.
    if (book == Book::Plain) {
      app.screen<Form17>().Command1.Click();
    } else {
      app.screen<Form17>().Command2.Click();
    }
    // The opening balances as the account screen shows them, stored.
    SaveGridFile(Opening(), Path(kOpeningBalances));
  }

  // Every accessor below tests the book on each call, so one world drives the same role on either
  // book's screens.
  bool Plain() const { return book == Book::Plain; }
  // Bare file name, as the boxes and data.Read() take it; Path() gives the full path under the
  // app's folder instead, for spoiling the file.
  std::string File(std::string_view BookFiles::*file) const {
    return FileName(PartsOf(book).files.*file);
  }
  std::filesystem::path Path(std::string_view BookFiles::*file) const {
    return app.Path(PartsOf(book).files.*file);
  }

  // Set-up screen.
  Form& Setup() { return Plain() ? static_cast<Form&>(app.screen<Form4>()) : app.screen<Form18>(); }
  // The user-name box comes through ScreensOf, so this accessor needs no branch on the book.
  TextBox& Name() { return ScreensOf(book).userName(app); }
  // Both set-up screens store the name with Command4, but they remain two different forms, so the
  // branch is still needed.
  void StoreName() {
    if (Plain()) {
      app.screen<Form4>().Command4.Click();
    } else {
      app.screen<Form18>().Command4.Click();
    }
  }
  // Clicking either button opens a save dialog, so the Creation inputs queue the dialog's answer
  // on the desktop before pressing.
  void CreateFile() {
    if (Plain()) {
      app.screen<Form4>().Command1.Click();
    } else {
      app.screen<Form18>().Command2.Click();
    }
  }

  // Balance-sheet account screen.
  Grid& Opening() { return ScreensOf(book).openingBalances(app); }
  // The plain book uses Form6 and the taxed book uses Form20, and the control names differ between
  // them: the warning label, for example, is Label2 on one and Label8 on the other.
  ListBox& NameCodes() { return Plain() ? app.screen<Form6>().List1 : app.screen<Form20>().List1; }
  TextBox& AccountName() { return Plain() ? app.screen<Form6>().Text1 : app.screen<Form20>().Text1; }
  ListBox& BalanceCodes() { return Plain() ? app.screen<Form6>().List2 : app.screen<Form20>().List2; }
  TextBox& Balance() { return Plain() ? app.screen<Form6>().Text2 : app.screen<Form20>().Text2; }
  Label& Warning() { return Plain() ? app.screen<Form6>().Label2 : app.screen<Form20>().Label8; }
  // Registering a name and registering a balance are separate buttons; each writes only the grid
  // cell of the selected code.
  CommandButton& RegisterName() {
    return Plain() ? app.screen<Form6>().Command2 : app.screen<Form20>().Command1;
  }
  CommandButton& RegisterBalance() {
    return Plain() ? app.screen<Form6>().Command3 : app.screen<Form20>().Command2;
  }
  CommandButton& SaveWithTotals() {
    return Plain() ? app.screen<Form6>().Command5 : app.screen<Form20>().Command7;
  }
  CommandButton& SaveAndGoOn() {
    return Plain() ? app.screen<Form6>().Command1 : app.screen<Form20>().Command3;
  }
  // Reloading reads the opening-balance file back into the grid, replacing what the screen shows.
  CommandButton& ReloadOpening() {
    return Plain() ? app.screen<Form6>().Command4 : app.screen<Form20>().Command6;
  }
  // Types an opening balance for the code and registers it.
  void EnterBalance(const std::string& code, const std::string& amount) {
    // An ASSERT in a void helper returns from this helper only; when the code is missing from the
    // list, nothing is typed, the test is marked failed, and the caller goes on.
    ASSERT_TRUE(testing::Select(BalanceCodes(), code)) << code;
    Balance().setText(amount);
    RegisterBalance().Click();
  }
  // The amount column of the layout's left side; Counted reads that side's total at row 25 of this
  // column.
  int LeftAmountCol() const { return PartsOf(book).openingBalances.left.amount; }

  // Profit-and-loss account screen.
  Grid& PL() { return ScreensOf(book).plAccounts(app).MSFlexGrid1; }
  // The taxed P&L screen lists its codes in List2, while the plain one uses List1.
  ListBox& PLCodes() { return Plain() ? app.screen<Form7>().List1 : app.screen<Form21>().List2; }
  TextBox& PLName() { return Plain() ? app.screen<Form7>().Text1 : app.screen<Form21>().Text1; }
  CommandButton& RegisterPL() {
    return Plain() ? app.screen<Form7>().Command1 : app.screen<Form21>().Command1;
  }
  CommandButton& SavePL() {
    return Plain() ? app.screen<Form7>().Command4 : app.screen<Form21>().Command5;
  }
  // Saving and leaving asks whether to go back without storing when the write fails; the inputs
  // answer that question before pressing.
  CommandButton& SavePLAndLeave() {
    return Plain() ? app.screen<Form7>().Command6 : app.screen<Form21>().Command2;
  }
  CommandButton& ReloadPL() {
    return Plain() ? app.screen<Form7>().Command5 : app.screen<Form21>().Command4;
  }

  // Set once by the constructor and never reseated.
  App& app;
  testing::DataFolder& data;
  testing::RecordingDesktop& desktop;
  Book book;
};

using Input = BadInput<SetupWorld>;

// The name box holds `typed` and the name is stored as the box shows it.
Input NameStored(const char* name, std::string typed, std::string stored) {
  // Storing the name must not be refused, must write only the name file, and must leave the name
  // as the box showed it; each tab, CR and LF shows as a space, so "山田\t太郎\r\n" is stored as "山田
  // 太郎  ".
  return {.name = name,
          .arrange = [typed](SetupWorld& w) { w.Name().setText(typed); },
          .press = [](SetupWorld& w) { w.StoreName(); },
          .refused = false,
          .written = {kUserName},
          .check = [stored](SetupWorld& w) {
            // Exactly one CR LF follows the name, so an empty name is stored as "\r\n" alone.
            EXPECT_EQ(w.data.Read(w.File(kUserName)), stored + "\r\n");
          }};
}

// The name cannot be stored because of the file: the system's words.
Input NameFileRefused(const char* name, std::function<void(SetupWorld&)> spoil,
                      bool needsReadOnlyFile = false) {
  // A valid name is typed before spoil runs, so the refusal can come only from the file or the
  // folder.
  return {.name = name,
          .arrange =
              [spoil](SetupWorld& w) {
                // A plain name that the code page can store, unlike the names used in the
                // Unstorable inputs.
                w.Name().setText("佐藤");
                spoil(w);
              },
          .press = [](SetupWorld& w) { w.StoreName(); },
          .boxes = {testing::WriteRefused("data03aa.txt")},
          .needsReadOnlyFile = needsReadOnlyFile};
}

// File creation into `target` (under the drive root), refused with `box`.
Input Creation(const char* name, std::string target, std::function<void(SetupWorld&)> spoil,
               Box box, bool needsReadOnlyFile = false) {
  // The target lies under data.Root() but outside the data folder, so spoiling the target leaves
  // the book's own files alone.
  return {.name = name,
          .arrange =
              [target, spoil](SetupWorld& w) {
                w.Name().setText("佐藤");
                spoil(w);
                // The answer is queued during arrange because the dialog opens only when the
                // button is pressed.
                w.desktop.AnswerSaveDialog(w.data.Root() / target);
              },
          .press = [](SetupWorld& w) { w.CreateFile(); },
          .boxes = {std::move(box)},
          // The title names the chosen file even when it could not be written.
          .changes = {"form4.(title)", "Form18.(title)"},
          .check =
              [target](SetupWorld& w) {
                // The expected title is the screen's name joined straight onto the full path, with
                // no separator, so memo.txt gives "form4" followed by the root path and
                // "memo.txt".
                EXPECT_EQ(w.Setup().Caption(),
                          (w.Plain() ? "form4" : "form18") + (w.data.Root() / target).string());
              },
          .needsReadOnlyFile = needsReadOnlyFile};
}

// The rate box holds `typed`, stored unchecked: the statements judge it.
Input RateStored(const char* name, std::string typed) {
  // Taxed book only: Form19 stores the rate without checking it, and the bad rates are judged
  // later by the screens that read the file.
  return {.name = name,
          .arrange = [typed](SetupWorld& w) { w.app.screen<Form19>().Text1.setText(typed); },
          .press = [](SetupWorld& w) { w.app.screen<Form19>().Command6.Click(); },
          .refused = false,
          .written = {kTaxRate},
          .check = [typed](SetupWorld& w) {
            // The file holds the typed text and CR LF, so the empty rate is stored as "\r\n"
            // alone.
            EXPECT_EQ(w.data.Read("data03zei.txt"), typed + "\r\n");
          },
          .onlyIn = Book::Taxed};
}

// An opening balance registered as typed, which "保　存" cannot count.
Input Uncountable(const char* name, std::vector<std::pair<std::string, std::string>> balances) {
  return {.name = name,
          .arrange =
              [balances](SetupWorld& w) {
                for (const auto& [code, amount] : balances) w.EnterBalance(code, amount);
              },
          .press = [](SetupWorld& w) { w.SaveWithTotals().Click(); },
          .boxes = {testing::InputError()}};
}

// "保　存" counting the typed balance: totals, warning and file.
Input Counted(const char* name, std::string amount, std::string leftTotal) {
  // A balance the save can count: the left total lands in row 25 and the file is written; "2.5"
  // totals "2", rounding half to even.
  return {.name = name,
          .arrange = [amount](SetupWorld& w) { w.EnterBalance("100", amount); },
          .press = [](SetupWorld& w) { w.SaveWithTotals().Click(); },
          .refused = false,
          .written = {kOpeningBalances},
          .check =
              [leftTotal](SetupWorld& w) {
                // Row 25 of the left amount column holds the total; with only code 100 entered,
                // the total equals the typed amount.
                EXPECT_EQ(w.Opening().TextMatrix(25, w.LeftAmountCol()), leftTotal);
                // The warning stays empty only when the total is "0", so "-500" shows it and an
                // empty amount does not.
                EXPECT_EQ(w.Warning().Caption(), leftTotal == "0" ? "" : "貸借があいません");
                // The file holds the same lines the grid stores, compared after splitting on CR
                // LF.
                EXPECT_EQ(testing::StoredLines(w.Opening()),
                          testing::SplitCrLf(w.data.Read(w.File(kOpeningBalances))));
              }};
}

// A save of an account table whose file cannot be written: the system's
// words, and the screen, its totals and warning included, as it was.
Input TableUnwritable(Book book, const char* name,
                      std::function<CommandButton&(SetupWorld&)> button,
                      std::string_view BookFiles::*file, std::function<void(SetupWorld&)> spoil,
                      bool needsReadOnlyFile = false) {
  // A valid balance of 1,000 is entered first so the save has something to write; the book is a
  // parameter because the expected box is built before any world exists.
  return {.name = name,
          .arrange =
              [spoil](SetupWorld& w) {
                // The typed balance also lets the check find the screen unchanged, totals
                // included, after the refusal.
                w.EnterBalance("100", "1,000");
                spoil(w);
              },
          .press = [button](SetupWorld& w) { button(w).Click(); },
          .boxes = {testing::WriteRefused(testing::FileOf(book, file))},
          .needsReadOnlyFile = needsReadOnlyFile};
}

// A name registered with `typed` in the box: the cell shows `stored`.
Input AccountNameStored(const char* name, std::string typed, std::string stored, bool pl) {
  // Code 300 is renamed on the balance-sheet screen and code 810 on the P&L screen; their cells
  // are row 21 and row 12 of column 1.
  return {.name = name,
          .arrange =
              [typed, pl](SetupWorld& w) {
                // When selection fails, the ASSERT returns from the lambda before typing, so the
                // name box keeps its text.
                ASSERT_TRUE(testing::Select(pl ? w.PLCodes() : w.NameCodes(), pl ? "810" : "300"));
                (pl ? w.PLName() : w.AccountName()).setText(typed);
              },
          .press = [pl](SetupWorld& w) { (pl ? w.RegisterPL() : w.RegisterName()).Click(); },
          .refused = false,
          .check = [stored, pl](SetupWorld& w) {
            // Row 21 is read from the opening grid and row 12 from the P&L grid, both in column 1,
            // where the registered name is written.
            const std::string cell = pl ? w.PL().TextMatrix(12, 1) : w.Opening().TextMatrix(21, 1);
            EXPECT_EQ(cell, stored);
            // Whatever was typed, the cell keeps no tab or line break, so the stored table stays
            // one line per row.
            EXPECT_EQ(cell.find_first_of("\t\r\n"), std::string::npos);
          }};
}

// The list is built per book; book is used only for the file names in the expected boxes and for
// the reload case, whose box differs between the two books.
std::vector<Input> Inputs(Book book) {
  // Resolves a BookFiles member into the file name that the refusal boxes quote for this book.
  const auto file = [book](std::string_view BookFiles::*member) {
    return testing::FileOf(book, member);
  };
  // Removing the whole data folder makes every write and read under it fail, so several inputs
  // share this one spoil.
  const auto missingFolder = [](SetupWorld& w) { w.data.RemoveFolder(); };
  // The "Taxed only" inputs carry .onlyIn; every other input runs in both books.
  std::vector<Input> inputs = {
      // The user's name.
      NameStored("NameEmpty", "", ""),
      NameStored("NameTabCrLf", "山田\t太郎\r\n", "山田 太郎  "),
      NameStored("NameOwnCharacters", "髙橋①㈱", "髙橋①㈱"),
      NameStored("NameHuge", std::string(3000, 'x'), std::string(3000, 'x')),
      {.name = "NameUnstorable",
       .arrange = [](SetupWorld& w) { w.Name().setText("山田😀ø"); },
       .press = [](SetupWorld& w) { w.StoreName(); },
       .boxes = {testing::Unstorable("「😀」「ø」")}},
      {.name = "NameUnstorableOnTheWayToTheAccounts",
       .arrange = [](SetupWorld& w) { w.Name().setText("山田😀"); },
       .press = [](SetupWorld& w) { w.app.screen<Form18>().Command3.Click(); },
       .boxes = {testing::Unstorable("「😀」")},
       .changes = {"Form20.(shown)"},
       .onlyIn = Book::Taxed},
      {.name = "NameOnTheWayToTheAccountsOverAMissingDataFolder",
       .arrange = missingFolder,
       .press = [](SetupWorld& w) { w.app.screen<Form18>().Command3.Click(); },
       .boxes = {testing::WriteRefused("data03aa.txt")},
       .changes = {"Form20.(shown)"},
       .onlyIn = Book::Taxed},
      NameFileRefused("NameDataFolderMissing", missingFolder),
      NameFileRefused("NameFileUnwritable", [](SetupWorld& w) {
        // A folder standing where the name file should be makes the write fail, even though a path
        // of that name exists.
        testing::PutFolderInPlaceOf(w.Path(kUserName));
      }),
      NameFileRefused("NameFileReadOnly",
                      [](SetupWorld& w) { testing::MakeReadOnly(w.Path(kUserName)); }, true),
      // File creation.
      Creation("CreationInAMissingFolder", "none/memo.txt", [](SetupWorld&) {},
               testing::WriteRefused("none/memo.txt")),
      Creation("CreationOverAFolder", "memo.txt",
               [](SetupWorld& w) { std::filesystem::create_directory(w.data.Root() / "memo.txt"); },
               testing::WriteRefused("memo.txt")),
      Creation("CreationOverAReadOnlyFile", "memo.txt",
               [](SetupWorld& w) {
                 // The name file is copied so the target already exists as a real file before it
                 // is made read-only.
                 std::filesystem::copy_file(w.Path(kUserName), w.data.Root() / "memo.txt");
                 testing::MakeReadOnly(w.data.Root() / "memo.txt");
               },
               testing::WriteRefused("memo.txt"), true),
      Creation("CreationOfAnUnstorableName", "memo.txt",
               [](SetupWorld& w) { w.Name().setText("😀"); }, testing::Unstorable("「😀」")),
      {.name = "CreationCancelled",
       .arrange = [](SetupWorld& w) { w.desktop.AnswerSaveDialog(std::nullopt); },
       .press = [](SetupWorld& w) { w.CreateFile(); }},
      {.name = "CreationOfANameWithATab",
       .arrange =
           [](SetupWorld& w) {
             // A tab typed into the name, with the save dialog answered by memo.txt at the root,
             // outside the data folder.
             w.Name().setText("a\tb");
             w.desktop.AnswerSaveDialog(w.data.Root() / "memo.txt");
           },
       .press = [](SetupWorld& w) { w.CreateFile(); },
       .refused = false,
       .writtenElsewhere = {"memo.txt"},
       .check = [](SetupWorld& w) {
         // The created file is exactly "a b" followed by 11 spaces: the tab becomes a space and
         // nothing else is written.
         EXPECT_EQ(testing::FileBytes(w.data.Root() / "memo.txt"), "a b" + std::string(11, ' '));
       }},
      // The rate, stored as typed.
      RateStored("RateLetters", "abc"),
      RateStored("RateFullWidthDigits", "８"),
      RateStored("RateWithPercentSign", "8%"),
      RateStored("RateEmpty", ""),
      RateStored("RateLeavingNothingToDivideBy", "-100"),
      RateStored("RateHuge", "99999999999"),
      {.name = "RateUnstorable",
       .arrange = [](SetupWorld& w) { w.app.screen<Form19>().Text1.setText("8😀"); },
       .press = [](SetupWorld& w) { w.app.screen<Form19>().Command6.Click(); },
       .boxes = {testing::Unstorable("「😀」")},
       .onlyIn = Book::Taxed},
      // Opening balances: registered as typed, counted by "保　存".
      {.name = "BalanceRegisteredAsTyped",
       .arrange =
           [](SetupWorld& w) {
             ASSERT_TRUE(testing::Select(w.BalanceCodes(), "100"));
             w.Balance().setText("千円");
           },
       .press = [](SetupWorld& w) { w.RegisterBalance().Click(); },
       .refused = false,
       .check = [](SetupWorld& w) {
         // Row 1 of the left amount column shows the typed text as it is, and the box is emptied
         // for the next entry.
         EXPECT_EQ(w.Opening().TextMatrix(1, w.LeftAmountCol()), "千円");
         EXPECT_EQ(w.Balance().Text(), "");
       }},
      {.name = "BalanceWithoutACode",
       .arrange =
           [](SetupWorld& w) {
             // With code 340 selected, registering shows no box, and the only expected change is
             // the balance box, keyed for whichever book runs.
             ASSERT_TRUE(testing::Select(w.BalanceCodes(), "340"));
             w.Balance().setText("1,000");
           },
       .press = [](SetupWorld& w) { w.RegisterBalance().Click(); },
       .changes = {"Form6.Text2", "Form20.Text2"}},
      {.name = "BalanceUnstorable",
       .arrange =
           [](SetupWorld& w) {
             // "€" cannot be stored in the code page, so the box quotes it and nothing is
             // registered.
             ASSERT_TRUE(testing::Select(w.BalanceCodes(), "100"));
             w.Balance().setText("1,000€");
           },
       .press = [](SetupWorld& w) { w.RegisterBalance().Click(); },
       .boxes = {testing::Unstorable("「€」")}},
      Uncountable("SaveLetters", {{"100", "千円"}}),
      Uncountable("SaveFullWidthDigits", {{"110", "１，０００"}}),
      Uncountable("SaveTabbedDigits", {{"120", "1\t000"}}),
      Uncountable("SaveBalanceBeyond32Bits", {{"620", "3,000,000,000"}}),
      Uncountable("SaveTotalBeyond32Bits", {{"100", "2,000,000,000"}, {"110", "2,000,000,000"}}),
      Counted("SaveNegative", "-500", "-500"),
      Counted("SaveEmpty", "", "0"),
      Counted("SaveHalfToEven", "2.5", "2"),
      TableUnwritable(book, "SaveDataFolderMissing", &SetupWorld::SaveWithTotals, kOpeningBalances,
                      missingFolder),
      TableUnwritable(book, "SaveFileUnwritable", &SetupWorld::SaveWithTotals, kOpeningBalances,
                      [](SetupWorld& w) { testing::PutFolderInPlaceOf(w.Path(kOpeningBalances)); }),
      TableUnwritable(book, "SaveFileReadOnly", &SetupWorld::SaveWithTotals, kOpeningBalances,
                      [](SetupWorld& w) { testing::MakeReadOnly(w.Path(kOpeningBalances)); }, true),
      // Asked then whether to go on unstored, the user stays.
      TableUnwritable(book, "NextPageDataFolderMissing", &SetupWorld::SaveAndGoOn, kOpeningBalances,
                      [missingFolder](SetupWorld& w) {
                        // Answering no to the question keeps the user on the screen, so the check
                        // finds it as it was.
                        missingFolder(w);
                        w.desktop.AnswerQuestion(false);
                      }),
      TableUnwritable(book, "PLSaveDataFolderMissing", &SetupWorld::SavePL, kPLAccounts, missingFolder),
      TableUnwritable(book, "PLSaveFileReadOnly", &SetupWorld::SavePL, kPLAccounts,
                      [](SetupWorld& w) { testing::MakeReadOnly(w.Path(kPLAccounts)); }, true),
      // Asked then whether to go back unstored, the user stays.
      TableUnwritable(book, "PLMenuDataFolderMissing", &SetupWorld::SavePLAndLeave, kPLAccounts,
                      [missingFolder](SetupWorld& w) {
                        // Same as the balance-sheet case: no means the P&L screen stays as it was,
                        // totals included.
                        missingFolder(w);
                        w.desktop.AnswerQuestion(false);
                      }),
      // Account names: one line in one cell whatever is typed.
      AccountNameStored("AccountNameTabCrLf", "家\t賃\r\n", "家 賃  ", false),
      // The box holds no more than the longest name every grid shows whole.
      AccountNameStored("AccountNameHuge", std::string(3000, 'x'),
                        std::string(kAccountNameChars, 'x'), false),
      AccountNameStored("PLNameTabCrLf", "清\t掃\r\n", "清 掃  ", true),
      {.name = "AccountNameUnstorable",
       .arrange =
           [](SetupWorld& w) {
             // Emoji cannot be stored, so registering must refuse with a box that quotes the
             // character.
             ASSERT_TRUE(testing::Select(w.NameCodes(), "300"));
             w.AccountName().setText("😀");
           },
       .press = [](SetupWorld& w) { w.RegisterName().Click(); },
       .boxes = {testing::Unstorable("「😀」")}},
      {.name = "PLNameUnstorable",
       .arrange =
           [](SetupWorld& w) {
             // "♡" is refused the same way on the P&L screen.
             ASSERT_TRUE(testing::Select(w.PLCodes(), "810"));
             w.PLName().setText("♡");
           },
       .press = [](SetupWorld& w) { w.RegisterPL().Click(); },
       .boxes = {testing::Unstorable("「♡」")}},
      {.name = "AccountNameWithoutACode",
       .arrange =
           [](SetupWorld& w) {
             // Index -1 clears the selection, so registering has no code to write into and only
             // the name box changes.
             w.NameCodes().setListIndex(-1);
             w.AccountName().setText("家賃");
           },
       .press = [](SetupWorld& w) { w.RegisterName().Click(); },
       .changes = {"Form6.Text1", "Form20.Text1"}},
      {.name = "PLNameWithoutACode",
       .arrange =
           [](SetupWorld& w) {
             // With no P&L code selected, only the name box is expected to change.
             w.PLCodes().setListIndex(-1);
             w.PLName().setText("清掃");
           },
       .press = [](SetupWorld& w) { w.RegisterPL().Click(); },
       .changes = {"form7.Text1", "Form21.Text1"}},
      // Tax classes of the taxed balance sheet: none chosen empties the class.
      {.name = "ClassWithoutACode",
       .arrange =
           [](SetupWorld& w) {
             // With no code selected in List4 but a class chosen in List3, Command8 runs with
             // nothing to write into.
             w.app.screen<Form20>().List4.setListIndex(-1);
             ASSERT_TRUE(testing::Select(w.app.screen<Form20>().List3, "課税"));
           },
       .press = [](SetupWorld& w) { w.app.screen<Form20>().Command8.Click(); },
       .onlyIn = Book::Taxed},
      {.name = "ClassNotChosen",
       .arrange =
           [](SetupWorld& w) {
             // With code 250 chosen and no class, Command8 empties the class cell at row 16,
             // column 2.
             ASSERT_TRUE(testing::Select(w.app.screen<Form20>().List4, "250"));
             w.app.screen<Form20>().List3.setListIndex(-1);
           },
       .press = [](SetupWorld& w) { w.app.screen<Form20>().Command8.Click(); },
       .refused = false,
       .check = [](SetupWorld& w) { EXPECT_EQ(w.Opening().TextMatrix(16, 2), ""); },
       .onlyIn = Book::Taxed},
      // Reloading a table whose file cannot be read.
      {.name = "ReloadFileUnreadable",
       .arrange = [](SetupWorld& w) { testing::PutFolderInPlaceOf(w.Path(kOpeningBalances)); },
       .press = [](SetupWorld& w) { w.ReloadOpening().Click(); },
       .boxes = {testing::ReadRefused(file(kOpeningBalances))}},
      {.name = "PLReloadFileUnreadable",
       .arrange = [](SetupWorld& w) { testing::PutFolderInPlaceOf(w.Path(kPLAccounts)); },
       .press = [](SetupWorld& w) { w.ReloadPL().Click(); },
       .boxes = {testing::ReadRefused(file(kPLAccounts))}},
      // A missing file is a file without lines; the taxed table says there
      // was nothing to load.
      {.name = "ReloadDataFolderMissing",
       .arrange = missingFolder,
       .press = [](SetupWorld& w) { w.ReloadOpening().Click(); },
       .boxes = book == Book::Plain
                    ? std::vector<Box>{}
                    : std::vector<Box>{testing::ReadRefused(file(kOpeningBalances))}},
      {.name = "ReloadFileNotInTheCodePage",
       .arrange =
           [](SetupWorld& w) {
             // Bytes the code page cannot read sit in the name cell, while the code and the amount
             // are plain ASCII.
             w.data.WriteBytes(w.File(kOpeningBalances), "100\t\x85\xFF\xFE\t5\r\n");
           },
       .press = [](SetupWorld& w) { w.ReloadOpening().Click(); },
       .refused = false,
       .check = [](SetupWorld& w) {
         // The unreadable cell does not stop the row loading: the code cell still reads 100.
         EXPECT_EQ(w.Opening().TextMatrix(1, 0), "100");
         // The name cell holds the expected bytes in place of what could not be read, and no box
         // is shown.
         EXPECT_THAT(w.Opening().TextMatrix(1, 1), ::testing::HasSubstr("\xEF\xBF\xBD"));
       }},
  };
  // Returned by value; each input is one parameter of the suite below.
  return inputs;
}

// BadInputTest builds a SetupWorld for the parameter's book and supplies TryIt.
class SetupBadInput : public testing::BadInputTest<SetupWorld> {};

// TryIt arranges, presses and checks the boxes, the changes and the written files that the
// parameter declares.
TEST_P(SetupBadInput, IsRefusedOrStoredAsTheScreenPromises) { TryIt(); }

// InBooks calls Inputs once for each book, and RunName names each run, so one bad input gives one
// test per book it applies to.
INSTANTIATE_TEST_SUITE_P(EveryBox, SetupBadInput, ::testing::ValuesIn(testing::InBooks(&Inputs)),
                         testing::RunName<SetupWorld>);

}  // namespace bad_input_setup_test
}  // namespace
}  // namespace ledgerdesk
