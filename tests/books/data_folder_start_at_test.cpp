/*
 * Checks StartOnDataFolderAt, which makes the data folder when it is missing, locks it and removes
 * the temporary files left by saves that were cut short, without any screen. It returns an
 * optional lock and the messages the user is to be told. No lock means the folder is in use or
 * cannot be locked. A lock that is present but not held means the folder could not be made, and
 * the program then goes on with nothing locked.
 */
#include "books/data_folder_start.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system_error_text.h"
#include "support/data_folder.h"
#include "support/file_faults.h"
#include "support/recording_file_probe.h"

// The start on the data folder, without any screen: the lock and what the
// user is to be told.

namespace ledgerdesk {
namespace {
namespace data_folder_start_at_test {

using testing::DataFolder;

class DataFolderStartAt : public ::testing::Test {
 protected:
  // The first line of the "could not make the folder" message; the tests append the reason after
  // its line break.
  std::string NotMade() const {
    return "データを保存するフォルダー「" + data.Folder().string() + "」を作成できませんでした。\n";
  }

  DataFolder data;
};

// The second start runs over a folder that already exists, so its clean-up is tested apart from
// making the folder.
TEST_F(DataFolderStartAt, MakesAMissingFolderTakesItsLockAndRemovesOnlyLeftovers) {
  data.RemoveFolder();
  DataFolderStart start = StartOnDataFolderAt(data.Root());
  ASSERT_TRUE(start.lock);
  EXPECT_TRUE(start.lock->Held());
  EXPECT_EQ(start.messages, std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::is_directory(data.Folder()));

  // Releasing the first lock lets the second start take it again; the two leftover files are
  // written while nothing holds the folder.
  start.lock.reset();
  data.WriteBytes(".data03c2.txt.ledgerdesk-save.Ab3xYz", "half a journal");
  data.WriteBytes(".data03c2.txt.backup", "the user's copy");
  DataFolderStart again = StartOnDataFolderAt(data.Root());
  ASSERT_TRUE(again.lock && again.lock->Held());
  // Only the save's temporary file is removed; the user's ".backup" copy keeps its bytes.
  EXPECT_FALSE(data.Exists(".data03c2.txt.ledgerdesk-save.Ab3xYz"));
  EXPECT_EQ(data.Bytes(".data03c2.txt.backup"), "the user's copy");
}

TEST_F(DataFolderStartAt, AFolderInUseGivesNoLockAndSaysWhy) {
  // `first` stays alive to the end of the test, so its lock is still held when `second` starts.
  const DataFolderStart first = StartOnDataFolderAt(data.Root());
  ASSERT_TRUE(first.lock && first.lock->Held());
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "the first copy's save in hand");
  const DataFolderStart second = StartOnDataFolderAt(data.Root());
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.messages,
            std::vector<std::string>{"データフォルダー「" + data.Folder().string() +
                                     "」は、もう一つ起動しているソラミ会計が使用中です。\n"
                                     "そちらを終了してから起動してください。"});
  // A start that cannot take the lock must leave the save files of the copy that holds it.
  EXPECT_TRUE(data.Exists(".data03c.txt.ledgerdesk-save.Ab3xYz"));
}

TEST_F(DataFolderStartAt, ALockFileThatCannotBeLockedGivesNoLockAndOneMessage) {
  // Locking fails with EIO; the test checks only that exactly one message is given, not its
  // wording.
  testing::FailingLock failing(EIO);
  const DataFolderStart start = StartOnDataFolderAt(data.Root());
  EXPECT_FALSE(start.lock);
  EXPECT_EQ(start.messages.size(), 1u);
}

// Every save will report its own failure: the program goes on, with nothing
// to lock.
TEST_F(DataFolderStartAt, AFolderThatCannotBeMadeIsToldAndGivesALockHoldingNothing) {
  data.RemoveFolder();
  // A regular file at the folder's path stops the folder from being made, which gives the "not a
  // folder" reason.
  std::ofstream(data.Folder()) << "a file where the folder belongs";
  const DataFolderStart start = StartOnDataFolderAt(data.Root());
  ASSERT_TRUE(start.lock);
  EXPECT_FALSE(start.lock->Held());
  EXPECT_EQ(start.messages, std::vector<std::string>{NotMade() + "フォルダーではありません。"});
}

TEST_F(DataFolderStartAt, AFlushOfTheNewFolderThatFailsIsToldAndTheFolderIsLocked) {
  data.RemoveFolder();
  testing::RecordingFileProbe probe;
  // Only the flush of the folder's entries fails, so the folder exists and is locked, and the
  // message ends with the EIO text.
  probe.failing = FileProbe::Synced::FolderEntries;
  const DataFolderStart start = StartOnDataFolderAt(data.Root());
  ASSERT_TRUE(start.lock);
  EXPECT_TRUE(start.lock->Held());
  EXPECT_EQ(start.messages,
            std::vector<std::string>{"データを保存するフォルダー「" + data.Folder().string() +
                                     "」を作成しましたが、ディスクに書き込まれたことを"
                                     "システムが確認できませんでした。\n" +
                                     SystemErrorText(EIO)});
}

}  // namespace data_folder_start_at_test
}  // namespace
}  // namespace ledgerdesk
