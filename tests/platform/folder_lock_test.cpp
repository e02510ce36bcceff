// One lock per data folder: a second holder is refused until the first lets
// go, and a lock file that is not a plain file is reported, never followed.

#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {

using testing::DataFolder;

std::filesystem::path LockFile(const DataFolder& data) {
  return data.Path(FolderLock::kFileName);
}

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  DataFolder data;
  std::optional<FolderLock> first = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Held());
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value());

  // Moved, the lock is still held once.
  FolderLock moved = std::move(*first);
  first.reset();
  EXPECT_TRUE(moved.Held());
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value());

  moved.Release();
  std::optional<FolderLock> third = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->Held());
  EXPECT_TRUE(std::filesystem::is_regular_file(LockFile(data)));
}

// The lock holds the folder itself: removing its lock file, putting another
// in its place or reaching the folder by another path lets no second holder
// in.
TEST(FolderLock, NoFateOfTheLockFileLetsASecondHolderIn) {
  DataFolder data;
  const std::optional<FolderLock> first = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(first && first->Held());
  const std::filesystem::path otherPath = data.Root() / "same folder";
  std::filesystem::create_directory_symlink(data.Folder(), otherPath);

  std::filesystem::remove(LockFile(data));
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value()) << "lock file removed";
  EXPECT_FALSE(FolderLock::TryLock(otherPath).has_value()) << "lock file removed, other path";

  std::ofstream(data.Root() / "replacement") << "";
  std::filesystem::rename(data.Root() / "replacement", LockFile(data));
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value()) << "lock file replaced";
  EXPECT_FALSE(FolderLock::TryLock(otherPath).has_value()) << "lock file replaced, other path";
}

TEST(FolderLock, OneFolderLockedLeavesAnotherFree) {
  DataFolder one;
  DataFolder other;
  const std::optional<FolderLock> first = FolderLock::TryLock(one.Folder());
  const std::optional<FolderLock> second = FolderLock::TryLock(other.Folder());
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Held() && second->Held());
}

TEST(FolderLock, ALockFileThatIsNoPlainFileIsReportedByNameAndNotFollowed) {
  struct Case {
    const char* name;
    std::function<void(const DataFolder&)> arrange;
  };
  const Case cases[] = {
      {"link to a file", [](const DataFolder& data) {
         std::ofstream(data.Root() / "elsewhere.txt") << "keep";
         std::filesystem::create_symlink(data.Root() / "elsewhere.txt", LockFile(data));
       }},
      {"link to nothing", [](const DataFolder& data) {
         std::filesystem::create_symlink(data.Root() / "elsewhere.txt", LockFile(data));
       }},
      {"folder", [](const DataFolder& data) { std::filesystem::create_directory(LockFile(data)); }},
      // Opened without waiting for a writer.
      {"FIFO", [](const DataFolder& data) { ASSERT_EQ(::mkfifo(LockFile(data).c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder data;
    c.arrange(data);
    try {
      FolderLock::TryLock(data.Folder());
      ADD_FAILURE() << "locked through a lock file that is no plain file";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find("「" + LockFile(data).string() + "」"),
                std::string::npos)
          << error.what();
    }
    // The link's target is neither made nor changed.
    std::ifstream target(data.Root() / "elsewhere.txt");
    std::string text;
    std::getline(target, text);
    EXPECT_TRUE(text == "keep" || !std::filesystem::exists(data.Root() / "elsewhere.txt"));
  }
}

// Books kept where this user may only read still open, without a lock file,
// and the folder's own lock keeps a second holder out: the folder may become
// writable while both run (a permission changed, a mount made writable), and
// two copies would then save over each other.
TEST(FolderLock, AFolderThatCannotBeWrittenIsLockedWithoutALockFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  DataFolder data;
  ::chmod(data.Folder().c_str(), 0500);
  std::optional<FolderLock> unwritable = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(unwritable);
  EXPECT_TRUE(unwritable->Held());
  EXPECT_FALSE(std::filesystem::exists(LockFile(data)));
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value()) << "read-only";

  ::chmod(data.Folder().c_str(), 0700);
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value()) << "made writable since";
  unwritable.reset();
  { const std::optional<FolderLock> made = FolderLock::TryLock(data.Folder()); }
  ::chmod(LockFile(data).c_str(), 0400);
  ::chmod(data.Folder().c_str(), 0500);
  const std::optional<FolderLock> first = FolderLock::TryLock(data.Folder());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Held());
  EXPECT_FALSE(FolderLock::TryLock(data.Folder()).has_value());
}

// A file system that keeps no locks still keeps the books: the program runs
// there without the lock. Any other failure to lock is told in Japanese,
// naming the lock file.
TEST(FolderLock, AFileSystemWithoutLocksGivesALockThatHoldsNothing) {
  for (const int error : {ENOLCK, EOPNOTSUPP, EINVAL}) {
    SCOPED_TRACE(error);
    DataFolder data;
    const testing::FailingLock noLocks(error);
    std::optional<FolderLock> lock;
    EXPECT_NO_THROW(lock = FolderLock::TryLock(data.Folder()));
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->Held());
  }
  DataFolder data;
  const testing::FailingLock shortOfMemory(ENOMEM);
  try {
    FolderLock::TryLock(data.Folder());
    ADD_FAILURE() << "locked although the lock failed";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "データフォルダーを使用中であることを示すファイル「" +
                                             LockFile(data).string() +
                                             "」をロックできませんでした。\n"
                                             "メモリが不足しています。");
  }
}

}  // namespace
}  // namespace ledgerdesk
