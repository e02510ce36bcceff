// The two set-up screens (plain Form4, taxed Form18): the user's name and
// file creation through the save dialog.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "platform/code_page.h"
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
#include "support/data_folder.h"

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
  const auto path = data.Path("data03b.txt");
  desktop.AnswerSaveDialog(path);
  Create("abc");
  EXPECT_EQ(data.Bytes("data03b.txt"), "abc           ");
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
  EXPECT_EQ(data.Bytes("data03b.txt"), std::string(14, ' '));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(FileCreationTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  data.Write("data03p.txt", "stored\r\n");
  const auto path = data.Path("data03p.txt");
  desktop.AnswerSaveDialog(data.Path("first.txt"));
  Create("x");
  const std::string title = form().Caption();
  // Declined in the dialog's question: nothing written, the title kept.
  desktop.AnswerSaveDialog(std::nullopt);
  Create("abc");
  EXPECT_EQ(data.Read("data03p.txt"), "stored\r\n");
  EXPECT_EQ(form().Caption(), title);
  // Agreed: the content is replaced.
  desktop.AnswerSaveDialog(path);
  Create("abc");
  EXPECT_EQ(data.Bytes("data03p.txt"), "abc           ");
  EXPECT_EQ(form().Caption(), TitleFor(path));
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

TEST_F(SetupScreenTest, ACreatedNameFileIsReadWholeAsTheNameAtTheNextStart) {
  desktop.AnswerSaveDialog(data.Path("data03aa.txt"));
  app.screen<Form4>().Text1.setText("abc");
  app.screen<Form4>().Command1.Click();
  ASSERT_EQ(data.Bytes("data03aa.txt"), "abc           ");
  testing::TestDesktop nextDesktop{data.Root()};
  App nextRun{nextDesktop};
  nextRun.screen<Form17>().Command2.Click();
  EXPECT_EQ(nextRun.screen<Form18>().Text1.Text(), "abc           ");
}

TEST_F(SetupScreenTest, ACreatedGridFileLoadsIntoTheFirstCellOfItsTable) {
  desktop.AnswerSaveDialog(data.Path("data03b.txt"));
  app.screen<Form4>().Text1.setText("abc");
  app.screen<Form4>().Command1.Click();
  Form6& accounts = app.screen<Form6>();
  accounts.Command4.Click();  // "ファイル開"
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(1, 0), "abc           ");
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(1, 1), "現　金");
  EXPECT_EQ(accounts.MSFlexGrid1.TextMatrix(2, 0), "110");
}

}  // namespace
}  // namespace ledgerdesk
