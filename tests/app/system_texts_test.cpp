// What the user reads when the system refuses: a socket where a data file
// belongs, a data folder that is a link to nothing, a lock file that cannot
// be locked, a link loop met on the way back to a statement. Each reaches
// the message box in Japanese, naming the file, and never in the words of
// the system or of the standard library.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/screen.h"
#include "platform/folder_lock.h"
#include "setup/form20.h"
#include "shell/data_folder_start.h"
#include "shell/form13.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {

namespace fs = std::filesystem;

// A listening socket's entry in the folder, as a program that talks through
// one leaves it. Bound through a descriptor of its folder, so that the
// address is as short wherever the test's temporary folder is: a socket's
// address holds no more than 107 bytes, less than a deep folder's path.
void MakeSocket(const fs::path& path) {
  const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0) << path.parent_path() << ": " << std::strerror(errno);
  const std::string shortPath =
      "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, shortPath.c_str(), sizeof address.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  EXPECT_GE(fd, 0) << std::strerror(errno);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
      << shortPath << ": " << std::strerror(errno);
  ::close(fd);
  ::close(folder);
  EXPECT_TRUE(fs::is_socket(path)) << path;
}

std::string CannotRead(const fs::path& file, const std::string& why) {
  return "ファイル「" + file.string() + "」を読み込めませんでした。\n" + why;
}

class SystemTexts : public testing::AppTest {};

TEST_F(SystemTexts, EverySystemRefusalIsToldInJapanese) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> press;
    std::function<std::string()> message;
  };
  const fs::path lockFile = data.Path(FolderLock::kFileName);
  std::optional<testing::FailingLock> lockFault;
  const auto start = [&] { StartOnDataFolder(app); };
  // The file and a link beside it naming each other.
  const auto loopAt = [&](const std::string& name) {
    return [&, name] {
      fs::create_symlink(name, data.Path("loop.txt"));
      fs::create_symlink("loop.txt", data.Path(name));
    };
  };
  const auto loopMessage = [&](const std::string& name) {
    return [&, name] { return CannotRead(data.Path(name), "リンクが循環しています。"); };
  };
  const std::vector<Case> cases = {
      {"a socket in place of the journal", [&] { MakeSocket(data.Path("data03c.txt")); },
       [&] { app.screen<Form13>().OpenJournal(); },
       [&] { return CannotRead(data.Path("data03c.txt"), "通常のファイルではありません。"); }},
      {"a data folder linked to a drive that is not there",
       [&] {
         data.RemoveFolder();
         fs::create_symlink(data.Root() / "unplugged" / "hinoki", data.Folder());
       },
       start,
       [&] {
         return "データを保存するフォルダー「" + data.Folder().string() +
                "」を作成できませんでした。\nリンク先「" +
                (data.Root() / "unplugged" / "hinoki").string() + "」がありません。";
       }},
      {"a socket in place of the lock file", [&] { MakeSocket(lockFile); }, start,
       [&] {
         return "データフォルダーを使用中であることを示すファイル「" + lockFile.string() +
                "」を開けませんでした。\n通常のファイルではありません。";
       }},
      {"a lock that fails", [&] { lockFault.emplace(ENOMEM); }, start,
       [&] {
         return "データフォルダーを使用中であることを示すファイル「" + lockFile.string() +
                "」をロックできませんでした。\nメモリが不足しています。";
       }},
      {"the taxed balance sheet's reload through a link loop", loopAt("data03b2.txt"),
       [&] { app.screen<Form20>().ReloadReporting(); }, loopMessage("data03b2.txt")},
      {"the plain monthly balance sheet's way back through a link loop", loopAt("data03b.txt"),
       [&] { app.screen<Form12>().Command15_Click(); }, loopMessage("data03b.txt")},
      {"the taxed monthly balance sheet's way back through a link loop", loopAt("data03b2.txt"),
       [&] { app.screen<Form30>().Command15_Click(); }, loopMessage("data03b2.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(data.Folder());
    fs::create_directory(data.Folder());
    lockFault.reset();
    c.arrange();
    const std::size_t seen = desktop.Messages().size();
    c.press();
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_EQ(desktop.Messages().back().text, c.message());
    EXPECT_EQ(desktop.Messages().back().title, kProductTitle);
  }
}

}  // namespace
}  // namespace ledgerdesk
