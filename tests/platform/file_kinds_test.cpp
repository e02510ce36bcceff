// What the file layer does with things that are not regular files in the
// place of a book's file: a pipe, a device, a folder, a link loop, or a file
// far larger than any the books write. Each is refused at once with a
// message naming the file, and nothing is replaced.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/errors.h"
#include "platform/text_file.h"
#include "support/data_folder.h"
#include "support/named_pipe.h"

namespace ledgerdesk {
namespace {

using testing::DataFolder;
namespace fs = std::filesystem;

// The message of the FileError the step throws, or a note that none came.
std::string FailureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const FileError& error) {
    return error.what();
  }
  return "(no failure)";
}

std::string CannotReadMessage(const fs::path& file, const std::string& description) {
  return "ファイル「" + file.string() + "」を読み込めませんでした。\n" + description;
}

std::string CannotWriteMessage(const fs::path& file, const std::string& description) {
  return "ファイル「" + file.string() + "」に書き込めませんでした。\n" + description;
}

std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the process in another folder for as long as it lives.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  // The folder the process started in may be closed to its user (a run as
  // another user from inside someone's private folder): then it stays here,
  // since a destructor must not throw.
  ~InFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path previous_;
};

TEST(FileKinds, OnlyARegularFileOfABooksSizeIsRead) {
  DataFolder data;
  const fs::path file = data.Path("data03c.txt");
  struct Case {
    const char* what;
    std::function<void()> place;
    const char* description;
  };
  const std::vector<Case> cases = {
      {"a pipe", [&] { testing::MakeNamedPipe(file); }, "通常のファイルではありません。"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
       "通常のファイルではありません。"},
      {"a folder", [&] { fs::create_directory(file); }, "フォルダーです。"},
      {"a file of 17 MiB", [&] { data.WriteBytes("data03c.txt", ""); fs::resize_file(file, 17u << 20); },
       "ファイルが大きすぎます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.place();
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { ReadText(file); }, [&] { ReadFileBytes(file); }}) {
      std::string said;
      testing::RunWithoutWaitingOn(file, [&] { said = FailureOf(read); });
      EXPECT_EQ(said, CannotReadMessage(file, c.description));
    }
  }
}

TEST(FileKinds, ALinkToARegularFileIsReadAndReplacedThroughIt) {
  DataFolder data;
  data.WriteBytes("real.txt", "\x8C\xBB\x8B\xE0\r\n");
  fs::create_symlink(data.Path("real.txt"), data.Root() / "link.txt");
  EXPECT_EQ(ReadFileBytes(data.Root() / "link.txt"), "\x8C\xBB\x8B\xE0\r\n");
  EXPECT_EQ(ReadText(data.Root() / "link.txt"), "現金\r\n");
  ReplaceTextFile(data.Root() / "link.txt", "新\r\n");
  EXPECT_TRUE(fs::is_symlink(data.Root() / "link.txt"));
  EXPECT_EQ(data.Read("real.txt"), "新\r\n");
  EXPECT_EQ(EntriesOf(data.Folder()), std::vector<std::string>{"real.txt"});
}

// A link to a file that does not exist yet (on a drive that is not there,
// or a missing file in an existing folder) reads as a missing file and is
// saved through: the file is made where the link points and the link stays.
// Where even the target's folder is missing the save is refused, naming the
// link and its target, and nothing is made.
TEST(FileKinds, ALinkToAMissingFileIsSavedThroughOnlyWhereItsFolderExists) {
  DataFolder data;
  const fs::path link = data.Path("data03c.txt");
  const fs::path drive = data.Root() / "drive";
  fs::create_directory(drive);

  fs::create_symlink(drive / "data03c.txt", link);
  EXPECT_EQ(ReadFileBytes(link), std::nullopt);
  ReplaceTextFile(link, "新\r\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(drive / "data03c.txt"), "新\r\n");
  EXPECT_EQ(EntriesOf(data.Folder()), std::vector<std::string>{"data03c.txt"});

  // A relative link is followed from its own folder.
  fs::remove(link);
  fs::create_symlink("../drive/relative.txt", link);
  ReplaceTextFile(link, "相対\r\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(drive / "relative.txt"), "相対\r\n");

  fs::remove(link);
  const fs::path gone = data.Root() / "unplugged" / "hinoki" / "data03c.txt";
  fs::create_symlink(gone, link);
  EXPECT_EQ(FailureOf([&] { ReplaceTextFile(link, "x\r\n"); }),
            CannotWriteMessage(link, "リンク先「" + gone.string() + "」のフォルダーがありません。"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), gone);
  EXPECT_FALSE(fs::exists(data.Root() / "unplugged"));
  EXPECT_EQ(EntriesOf(data.Folder()), std::vector<std::string>{"data03c.txt"});
}

// A save never puts a regular file where a device, a pipe or a folder stood,
// not even through a link.
TEST(FileKinds, OnlyARegularFileIsReplaced) {
  DataFolder data;
  const fs::path file = data.Path("data03aa.txt");
  struct Case {
    const char* what;
    std::function<void()> place;
    std::function<bool()> stillThere;
    const char* description;
  };
  const std::vector<Case> cases = {
      {"a link to the null device", [&] { fs::create_symlink("/dev/null", file); },
       [&] {
         return fs::is_symlink(file) && fs::read_symlink(file) == "/dev/null" &&
                fs::is_character_file(fs::symlink_status("/dev/null"));
       },
       "通常のファイルではありません。"},
      {"a pipe", [&] { testing::MakeNamedPipe(file); },
       [&] { return fs::is_fifo(fs::symlink_status(file)); }, "通常のファイルではありません。"},
      {"a folder", [&] { fs::create_directory(file); },
       [&] { return fs::is_directory(fs::symlink_status(file)); }, "フォルダーです。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.place();
    EXPECT_EQ(FailureOf([&] { ReplaceTextFile(file, "山田\r\n"); }),
              CannotWriteMessage(file, c.description));
    EXPECT_TRUE(c.stillThere());
    EXPECT_EQ(EntriesOf(data.Folder()), std::vector<std::string>{"data03aa.txt"});
  }
}

// A link that leads round in a circle is reported under the name the program
// used, and no temporary file is made, neither beside it nor in the current
// folder.
TEST(FileKinds, ALinkLoopIsReportedUnderTheFilesOwnName) {
  DataFolder data;
  fs::create_symlink("data03n.txt", data.Path("data03c.txt"));
  fs::create_symlink("data03c.txt", data.Path("data03n.txt"));
  const fs::path elsewhere = data.Root() / "current";
  fs::create_directory(elsewhere);
  const InFolder current(elsewhere);

  const fs::path file = data.Path("data03c.txt");
  EXPECT_EQ(FailureOf([&] { ReplaceTextFile(file, "x\r\n"); }),
            CannotWriteMessage(file, "リンクが循環しています。"));
  EXPECT_EQ(FailureOf([&] { ReadText(file); }),
            CannotReadMessage(file, "リンクが循環しています。"));
  EXPECT_EQ(EntriesOf(data.Folder()), (std::vector<std::string>{"data03c.txt", "data03n.txt"}));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(EntriesOf(elsewhere), std::vector<std::string>{});
}

}  // namespace
}  // namespace ledgerdesk
