// The program makes its data folder at start-up when it is missing.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "platform/folder_lock.h"
#include "platform/system_error_text.h"
#include "setup/form4.h"
#include "shell/data_folder_start.h"
#include "support/data_folder.h"
#include "support/recording_file_probe.h"

namespace ledgerdesk {
namespace {

class MakeDataFolderTest : public testing::AppTest {
 protected:
  // Starts on the data folder as the program does; answers whether the
  // folder is there afterwards (the lock held in it for the test).
  bool Start() {
    lock_ = StartOnDataFolder(app);
    return std::filesystem::is_directory(data.Folder());
  }

 private:
  std::optional<FolderLock> lock_;
};

TEST_F(MakeDataFolderTest, AMissingFolderIsMadeSoTheFirstSaveSucceeds) {
  data.RemoveFolder();
  EXPECT_TRUE(Start());
  EXPECT_TRUE(std::filesystem::is_directory(data.Folder()));
  app.screen<Form4>().Text1.setText("山田");
  app.screen<Form4>().Command4.Click();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(data.Read("data03aa.txt"), "山田\r\n");
}

// A new folder is an entry of the folder it is made in, which a power cut
// can lose with every file saved in the new folder since, until that folder
// is flushed too.
TEST_F(MakeDataFolderTest, AMadeFolderIsFlushedIntoTheHomeFolderBeforeAnythingIsSaved) {
  data.RemoveFolder();
  testing::RecordingFileProbe probe;
  EXPECT_TRUE(Start());
  EXPECT_EQ(probe.events, std::vector<std::string>{"entries " + data.Root().string()});
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(MakeDataFolderTest, AnExistingFolderIsNotFlushedAgain) {
  testing::RecordingFileProbe probe;
  EXPECT_TRUE(Start());
  EXPECT_TRUE(probe.events.empty());
}

// The folder is there, only not known to be on the disk: said once, and the
// program goes on with it.
TEST_F(MakeDataFolderTest, AFlushOfTheHomeFolderThatFailsIsToldAndTheFolderIsUsed) {
  data.RemoveFolder();
  testing::RecordingFileProbe probe;
  probe.failing = FileProbe::Synced::FolderEntries;
  EXPECT_TRUE(Start());
  EXPECT_TRUE(std::filesystem::is_directory(data.Folder()));
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text,
            "データを保存するフォルダー「" + data.Folder().string() +
                "」を作成しましたが、ディスクに書き込まれたことをシステムが確認できませんでした。\n" +
                SystemErrorText(EIO));
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
}

TEST_F(MakeDataFolderTest, AnExistingFolderKeepsItsFiles) {
  data.Write("data03no.txt", "12\r\n");
  EXPECT_TRUE(Start());
  EXPECT_EQ(data.Read("data03no.txt"), "12\r\n");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(MakeDataFolderTest, AFolderThatCannotBeMadeIsReportedInJapaneseFirst) {
  data.RemoveFolder();
  std::ofstream(data.Folder()) << "a file where the folder belongs";
  EXPECT_FALSE(Start());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const std::string& text = desktop.Messages()[0].text;
  const std::string what =
      "データを保存するフォルダー「" + data.Folder().string() + "」を作成できませんでした。\n";
  EXPECT_EQ(text, what + "フォルダーではありません。");
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
}

}  // namespace
}  // namespace ledgerdesk
