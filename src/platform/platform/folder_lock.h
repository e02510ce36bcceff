#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ledgerdesk {

// An advisory lock on a folder, held for as long as this object lives: one
// copy of the program at a time works on a data folder, so two copies never
// hand out the same entry number or overwrite each other's saves. The lock
// (flock) sits on the folder itself, so that no name in it (removed,
// replaced, or reached through another path to the same folder) can undo
// it, and on a lock file inside the folder, which copies that lock only the
// file still heed. The system drops both when the process ends however it
// ends, so a crash never leaves the folder locked; the file itself is never
// removed.
class FolderLock {
 public:
  // The lock file's name inside the folder: hidden, and the name of no data
  // file.
  static constexpr std::string_view kFileName = ".ledgerdesk.lock";

  // Takes the folder's lock without waiting. Answers none when another
  // process (or another lock in this one) holds it. A folder this user
  // cannot write to, and whose lock file is missing, gives a lock on the
  // folder alone: the books can still be read, and a second copy is kept
  // out all the same, since the folder may become writable while both run.
  // A file system that keeps no locks (flock fails with ENOLCK, EOPNOTSUPP
  // or EINVAL) gives a lock that holds nothing: the books there are used as
  // before locks were taken. FileError, naming the
  // lock file, when the lock file cannot be opened or made, is not a
  // regular file (a link is not followed), or cannot be locked otherwise.
  static std::optional<FolderLock> TryLock(const std::filesystem::path& folder);

  // A lock that holds nothing.
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether this object holds the folder's lock.
  bool Held() const { return folderFd_ >= 0 || fileFd_ >= 0; }

  // Lets the lock go now, as the end of this object would.
  void Release();

 private:
  int folderFd_ = -1;
  int fileFd_ = -1;
};

// Whether the path leads to the folder's lock file: by what the file is (its
// device and inode), whatever path leads there (a link, a second name, or
// another path to the same folder). False when either is missing.
bool IsLockFileOf(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace ledgerdesk
