// The start of a run on the data folder: one copy of the program at a time,
// and the leftovers of saves cut short removed by the copy that holds it.

#include "shell/data_folder_start.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/screen.h"
#include "shell/form17.h"
#include "support/bad_input.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {

using testing::BytesUnder;
using testing::CrLfLines;
using testing::DataFolder;
using testing::FolderBytes;
using testing::TestDesktop;

class DataFolderStart : public testing::AppTest {
 protected:
  // What the user finds in the data folder after the folder and the books
  // were in use.
  void WriteBooks() {
    data.Write("data03c.txt", CrLfLines({"1\t4/1\t110\t普通預金\t700\t賃貸料\t80,000\t4月分"}));
    data.Write("data03no.txt", CrLfLines({"2"}));
    data.Write("data03aa.txt", CrLfLines({"山田"}));
  }

  std::string InUse() const {
    return "データフォルダー「" + data.Folder().string() +
           "」は、もう一つ起動しているソラミ会計が使用中です。\n"
           "そちらを終了してから起動してください。";
  }
};

TEST_F(DataFolderStart, TheFirstCopyHoldsTheFolderQuietly) {
  WriteBooks();
  const FolderBytes before = BytesUnder(data.Folder());
  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->Held());
  EXPECT_TRUE(desktop.Messages().empty());
  FolderBytes after = BytesUnder(data.Folder());
  EXPECT_EQ(after.erase(std::string(FolderLock::kFileName)), 1u);
  EXPECT_EQ(after, before);
}

// Two copies on one folder once overwrote each other's entries: the second
// registered under the number the first had just used.
TEST_F(DataFolderStart, ASecondCopyIsToldOnceWritesNothingAndTheNextOneStartsOnceTheFirstEnds) {
  WriteBooks();
  std::optional<FolderLock> first = StartOnDataFolder(app);
  ASSERT_TRUE(first && first->Held());
  // A save the first copy has in hand, not to be taken for a leftover.
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "half a journal");
  const FolderBytes before = BytesUnder(data.Folder());

  TestDesktop secondDesktop(data.Root());
  App second(secondDesktop);
  EXPECT_FALSE(StartOnDataFolder(second).has_value());
  ASSERT_EQ(secondDesktop.Messages().size(), 1u);
  EXPECT_EQ(secondDesktop.Messages()[0].text, InUse());
  EXPECT_EQ(secondDesktop.Messages()[0].title, "ソラミ会計");
  EXPECT_TRUE(second.Screens().empty());
  EXPECT_EQ(BytesUnder(data.Folder()), before);
  EXPECT_TRUE(desktop.Messages().empty());

  first.reset();
  TestDesktop thirdDesktop(data.Root());
  App third(thirdDesktop);
  const std::optional<FolderLock> lock = StartOnDataFolder(third);
  ASSERT_TRUE(lock && lock->Held());
  EXPECT_TRUE(thirdDesktop.Messages().empty());
  EXPECT_FALSE(data.Exists(".data03c.txt.ledgerdesk-save.Ab3xYz"));
  EXPECT_EQ(data.Read("data03no.txt"), "2\r\n");
}

TEST_F(DataFolderStart, RemovesOnlyTheLeftoversOfTheProgramsOwnSaves) {
  struct Entry {
    const char* name;
    bool removed;
  };
  const Entry files[] = {
      {".data03c.txt.ledgerdesk-save.Ab3xYz", true},
      {".data03c2.txt.ledgerdesk-save.q9Z0aa", true},
      {".data03no.txt.ledgerdesk-save.000000", true},
      {".data03no2.txt.ledgerdesk-save.ZZZZZZ", true},
      {".data03b.txt.ledgerdesk-save.a1B2c3", true},
      {".data03b2.txt.ledgerdesk-save.a1B2c3", true},
      {".data03p.txt.ledgerdesk-save.XyZ789", true},
      {".data03p2.txt.ledgerdesk-save.XyZ789", true},
      {".data03aa.txt.ledgerdesk-save.Kd8s0P", true},
      {".data03zei.txt.ledgerdesk-save.Kd8s0P", true},
      {"data03c.txt", false},
      {".data03c.txt.backup", false},
      {".data03no.txt.Ab3xYz", false},
      {".data03c.txt.ledgerdesk-save.Ab3xY", false},
      {".data03c.txt.ledgerdesk-save.Ab3xYz.bak", false},
      {".other.txt.ledgerdesk-save.Ab3xYz", false},
      {".data03c.txt.ledgerdesk-save.Ab3x-z", false},
      {"data03c.txt.ledgerdesk-save.Ab3xYz", false},
      {".data03c.txt.ledgerdesk-save.Ab3xYzQ", false},
      {".memo.txt.ledgerdesk-save.Ab3xYz", false},
  };
  for (const Entry& file : files) data.WriteBytes(file.name, file.name);
  // Of a matching name, but no file the program wrote: a link to a file
  // elsewhere, and a folder.
  std::ofstream(data.Root() / "elsewhere.txt") << "keep";
  std::filesystem::create_symlink(data.Root() / "elsewhere.txt", data.Path(".data03c.txt.ledgerdesk-save.Ln4kSy"));
  std::filesystem::create_directory(data.Path(".data03no.txt.ledgerdesk-save.Dir0ab"));
  data.WriteBytes(".data03no.txt.ledgerdesk-save.Dir0ab/inside.txt", "keep");

  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock && lock->Held());
  for (const Entry& file : files) {
    EXPECT_EQ(data.Exists(file.name), !file.removed) << file.name;
    if (!file.removed) {
      EXPECT_EQ(data.Bytes(file.name), file.name);
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(data.Path(".data03c.txt.ledgerdesk-save.Ln4kSy")));
  EXPECT_EQ(data.Bytes(".data03c.txt.ledgerdesk-save.Ln4kSy"), "keep");
  EXPECT_EQ(data.Bytes(".data03no.txt.ledgerdesk-save.Dir0ab/inside.txt"), "keep");
  EXPECT_TRUE(desktop.Messages().empty());
}

// A user's own copy of a data file, of a name the leftovers of saves once
// had, went at every start with them.
TEST_F(DataFolderStart, AUsersBackupSurvivesTheStartWhileWhatAKilledSaveLeftGoes) {
  WriteBooks();
  data.WriteBytes(".data03c.txt.backup", "the user's copy");
  const FolderBytes books = BytesUnder(data.Folder());
  EXPECT_EXIT(testing::SaveKilledAfter100Bytes(data.Path("data03c.txt")),
              ::testing::KilledBySignal(SIGXFSZ), "");
  FolderBytes leftover = BytesUnder(data.Folder());
  for (const auto& [name, bytes] : books) leftover.erase(name);
  ASSERT_EQ(leftover.size(), 1u);

  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock && lock->Held());
  FolderBytes after = BytesUnder(data.Folder());
  EXPECT_EQ(after.erase(std::string(FolderLock::kFileName)), 1u);
  EXPECT_EQ(after, books);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(DataFolderStart, ALockFileThatCannotBeOpenedIsReportedByNameAndNothingOpens) {
  WriteBooks();
  std::filesystem::create_directory(data.Path(FolderLock::kFileName));
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "half a journal");
  const FolderBytes before = BytesUnder(data.Folder());
  EXPECT_FALSE(StartOnDataFolder(app).has_value());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find(
                "「" + data.Path(FolderLock::kFileName).string() + "」を開けませんでした。\n"),
            std::string::npos)
      << desktop.Messages()[0].text;
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  EXPECT_EQ(BytesUnder(data.Folder()), before);
}

// As before the lock: the folder's failure is told once and the program goes
// on, each save reporting its own failure.
TEST_F(DataFolderStart, AFolderThatCannotBeMadeIsToldOnceAndTheProgramGoesOn) {
  data.RemoveFolder();
  std::ofstream(data.Folder()) << "a file where the folder belongs";
  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->Held());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find("を作成できませんでした。"), std::string::npos);
}

TEST_F(DataFolderStart, BooksInAFolderThatCannotBeWrittenStillOpen) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  WriteBooks();
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "half a journal");
  ::chmod(data.Folder().c_str(), 0500);
  const FolderBytes before = BytesUnder(data.Folder());
  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(BytesUnder(data.Folder()), before);
  app.screen<Form17>().Show();
  app.screen<Form17>().Command1_Click();
  EXPECT_EQ(app.screen<Form17>().OpenBook(), Book::Plain);
  EXPECT_TRUE(desktop.Messages().empty());

  // Two copies once both opened such a folder, and both saved once it had
  // become writable: one entry was lost.
  ::chmod(data.Folder().c_str(), 0700);
  TestDesktop secondDesktop(data.Root());
  App second(secondDesktop);
  EXPECT_FALSE(StartOnDataFolder(second).has_value());
  ASSERT_EQ(secondDesktop.Messages().size(), 1u);
  EXPECT_EQ(secondDesktop.Messages()[0].text, InUse());
  EXPECT_EQ(BytesUnder(data.Folder()), before);
}

// A file system that keeps no locks once stopped the program with "No locks
// available", though the lock file had opened: the books there open as
// anywhere else, only without the lock, so nothing is taken for a leftover.
TEST_F(DataFolderStart, OnAFileSystemWithoutLocksTheBooksOpenWithoutTheLock) {
  WriteBooks();
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "another copy's save in hand");
  const testing::FailingLock noLocks(ENOLCK);
  const std::optional<FolderLock> lock = StartOnDataFolder(app);
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->Held());
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(data.Exists(".data03c.txt.ledgerdesk-save.Ab3xYz"));
  app.screen<Form17>().Show();
  app.screen<Form17>().Command1_Click();
  EXPECT_EQ(app.screen<Form17>().OpenBook(), Book::Plain);
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace ledgerdesk
