// The desktop double that the tests, the benchmarks, the fuzz targets and
// the crash driver share: what it answers when the script runs out decides
// whether a run prints, and its own drive must not outlive it.

#include "support/recording_desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::RecordingDesktop;

// A desktop built without a root makes its own drive with an empty "hinoki" data folder. Two such
// desktops get different roots, and the root is deleted when its desktop is destroyed.
TEST(RecordingDesktop, WithoutADriveItMakesOneWithAnEmptyDataFolderAndRemovesIt) {
  std::filesystem::path root;
  {
    const RecordingDesktop desktop;
    root = desktop.DriveRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root / "hinoki"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "hinoki"));
    const RecordingDesktop another;
    EXPECT_NE(another.DriveRoot(), root);
  }
  EXPECT_FALSE(std::filesystem::exists(root));
}

// A root passed in belongs to the caller, so destroying the desktop leaves its data folder in
// place.
TEST(RecordingDesktop, AGivenDriveIsLeftAsItIs) {
  testing::DataFolder data;
  { const RecordingDesktop desktop(data.Root()); }
  EXPECT_TRUE(std::filesystem::is_directory(data.Folder()));
}

// In "script only", the answers true and false are used first. The third dialog is unscripted: it
// is answered false (cancel) and reported once to the listener. With a standing answer, the
// listener is never called. PrinterDialogs counts every dialog shown, scripted or not.
TEST(RecordingDesktop, PrinterDialogsTakeTheScriptInOrderThenTheStandingAnswer) {
  struct Case {
    const char* name;
    std::vector<bool> script;
    int standing;  // -1 none, else the answer beyond the script
    std::vector<bool> answers;
    int unscripted;  // dialogs told to the listener
  };
  for (const Case& c : {
           Case{"script only", {true, false}, -1, {true, false, false}, 1},
           Case{"nothing scripted", {}, -1, {false, false}, 2},
           Case{"confirm beyond the script", {false}, 1, {false, true, true}, 0},
           Case{"cancel beyond the script", {true}, 0, {true, false}, 0},
       }) {
    SCOPED_TRACE(c.name);
    RecordingDesktop desktop;
    int unscripted = 0;
    desktop.OnUnscriptedDialog([&](const std::string& dialog) {
      EXPECT_EQ(dialog, "printer dialog");
      ++unscripted;
    });
    for (const bool answer : c.script) desktop.AnswerPrinterDialog(answer);
    if (c.standing >= 0) desktop.AnswerEveryPrinterDialog(c.standing == 1);
    std::vector<bool> answers;
    for (std::size_t i = 0; i < c.answers.size(); ++i)
      answers.push_back(desktop.ShowPrinterDialog());
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(unscripted, c.unscripted);
    EXPECT_EQ(desktop.PrinterDialogs(), static_cast<int>(c.answers.size()));
    EXPECT_TRUE(desktop.ScriptUsedUp());
  }
}

// An unscripted save dialog returns nullopt and is reported as "save dialog". SaveDialogs records
// each call, with the start path it was given.
TEST(RecordingDesktop, ASaveDialogBeyondTheScriptIsCancelledAndTold) {
  RecordingDesktop desktop;
  std::vector<std::string> told;
  desktop.OnUnscriptedDialog([&](const std::string& dialog) { told.push_back(dialog); });
  desktop.AnswerSaveDialog(desktop.DriveRoot() / "memo.txt");
  EXPECT_EQ(desktop.ShowSaveDialog("*.txt", "a"), desktop.DriveRoot() / "memo.txt");
  EXPECT_EQ(desktop.ShowSaveDialog("*.txt", "b"), std::nullopt);
  EXPECT_EQ(told, std::vector<std::string>{"save dialog"});
  ASSERT_EQ(desktop.SaveDialogs().size(), 2u);
  EXPECT_EQ(desktop.SaveDialogs()[1].startPath, "b");
}

// While scripted answers remain, ScriptUsedUp is false. A third question gets a no and is
// reported, and each question is recorded with its text and title. Asking a question adds nothing
// to Messages.
TEST(RecordingDesktop, AQuestionBeyondTheScriptIsAnsweredNoAndTold) {
  RecordingDesktop desktop;
  std::vector<std::string> told;
  desktop.OnUnscriptedDialog([&](const std::string& dialog) { told.push_back(dialog); });
  desktop.AnswerQuestion(true);
  desktop.AnswerQuestion(false);
  EXPECT_FALSE(desktop.ScriptUsedUp());
  const std::vector<bool> answers = {desktop.AskYesNo("a", "t"), desktop.AskYesNo("b", "t"),
                                     desktop.AskYesNo("c", "t")};
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(told, std::vector<std::string>{"question"});
  ASSERT_EQ(desktop.Questions().size(), 3u);
  EXPECT_EQ(desktop.Questions()[2].text, "c");
  EXPECT_EQ(desktop.Questions()[2].title, "t");
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(desktop.ScriptUsedUp());
}

// LastMessage is empty before any MsgBox. With KeepDocuments(false), a printed document is not
// stored, yet LastDocumentPages still reports its 3 pages.
TEST(RecordingDesktop, KeepsEveryMessageAndEachDocumentUnlessToldNotTo) {
  RecordingDesktop desktop;
  EXPECT_EQ(desktop.LastMessage(), "");
  desktop.MsgBox("first", "title");
  desktop.MsgBox("second", "title");
  EXPECT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.LastMessage(), "second");

  const PrintDocument twoPages{{PrintedPage{{{0, 0, "a"}}}, PrintedPage{{{0, 0, "b"}}}}};
  desktop.Print(twoPages);
  EXPECT_EQ(desktop.Documents().size(), 1u);
  desktop.KeepDocuments(false);
  desktop.Print(PrintDocument{{PrintedPage{}, PrintedPage{}, PrintedPage{}}});
  EXPECT_EQ(desktop.Documents().size(), 1u);
  EXPECT_EQ(desktop.LastDocumentPages(), 3u);
}

}  // namespace
}  // namespace ledgerdesk
