// A save reaches the disk whole and in order: the new bytes are flushed
// before the rename, and the rename is flushed with the folder before the
// save returns, so that a power cut after it can bring back neither the old
// file nor a later save without this one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/errors.h"
#include "platform/text_file.h"
#include "support/data_folder.h"
#include "support/recording_file_probe.h"

namespace ledgerdesk {
namespace {

using testing::DataFolder;
using testing::RecordingFileProbe;
using Events = std::vector<std::string>;
using Synced = FileProbe::Synced;

TEST(SaveDurability, FlushesTheBytesThenTheFolderEntry) {
  DataFolder data;
  RecordingFileProbe probe;
  ReplaceTextFile(data.Path("data03aa.txt"), "山田\r\n");
  const std::string file = data.Path("data03aa.txt").string();
  EXPECT_EQ(probe.events,
            (Events{"write " + file, "bytes " + file, "entries " + data.Folder().string()}));
}

// Through a link the folder flushed is that of the file replaced.
TEST(SaveDurability, FlushesTheFolderOfTheFileALinkNames) {
  DataFolder data;
  data.WriteBytes("data03aa.txt", "old\r\n");
  std::filesystem::create_symlink(data.Path("data03aa.txt"), data.Root() / "name.txt");
  RecordingFileProbe probe;
  ReplaceTextFile(data.Root() / "name.txt", "new\r\n");
  EXPECT_EQ(probe.events,
            (Events{"write " + (data.Root() / "name.txt").string(),
                    "bytes " + data.Path("data03aa.txt").string(),
                    "entries " + data.Folder().string()}));
  EXPECT_EQ(data.Bytes("data03aa.txt"), "new\r\n");
}

// A flush of the bytes that fails is a failed write: the old file stays. A
// flush of the folder that fails comes after the rename: the new file is in
// place, only not known to be on the disk, and the error says so. Neither
// leaves a temporary file.
TEST(SaveDurability, AFailedFlushSaysWhetherTheNewFileIsInPlace) {
  struct Case {
    Synced failing;
    std::string bytes;
    std::string message;
  };
  DataFolder data;
  const std::string file = data.Path("data03no.txt").string();
  for (const Case& c :
       {Case{Synced::FileBytes, "8\r\n",
             "ファイル「" + file + "」に書き込めませんでした。\n入出力エラーが発生しました。"},
        Case{Synced::FolderEntries, "9\r\n",
             "ファイル「" + file +
                 "」は保存しましたが、ディスクに書き込まれたことをシステムが確認できませんでした。\n"
                 "入出力エラーが発生しました。"}}) {
    SCOPED_TRACE(RecordingFileProbe::Name(c.failing));
    data.WriteBytes("data03no.txt", "8\r\n");
    RecordingFileProbe probe;
    probe.failing = c.failing;
    bool unconfirmed = false;
    try {
      ReplaceTextFile(data.Path("data03no.txt"), "9\r\n");
      ADD_FAILURE() << "the save reported success";
    } catch (const UnconfirmedWriteError& error) {
      unconfirmed = true;
      EXPECT_EQ(std::string(error.what()), c.message);
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(unconfirmed, c.failing == Synced::FolderEntries);
    EXPECT_EQ(data.Bytes("data03no.txt"), c.bytes);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.Folder())) ++files;
    EXPECT_EQ(files, 1);
  }
}

// A removal is flushed with its folder as a rename is: unflushed, a power
// cut could bring the file back. A flush that fails is told, the file gone.
TEST(SaveDurability, ARemovalIsFlushedWithItsFolder) {
  DataFolder data;
  data.WriteBytes("data03no.txt", "2\r\n");
  {
    RecordingFileProbe probe;
    RemoveSavedFile(data.Path("data03no.txt"));
    EXPECT_EQ(probe.events, (Events{"entries " + data.Folder().string()}));
    EXPECT_FALSE(data.Exists("data03no.txt"));
    RemoveSavedFile(data.Path("data03no.txt"));  // already gone: nothing to flush
    EXPECT_EQ(probe.events.size(), 1u);
  }
  data.WriteBytes("data03no.txt", "2\r\n");
  RecordingFileProbe probe;
  probe.failing = Synced::FolderEntries;
  EXPECT_THROW(RemoveSavedFile(data.Path("data03no.txt")), UnconfirmedWriteError);
  EXPECT_FALSE(data.Exists("data03no.txt"));
}

}  // namespace
}  // namespace ledgerdesk
