#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "platform/file_probe.h"
#include "platform/system_error_text.h"

namespace ledgerdesk {
namespace {

FileError CannotOpen(const std::filesystem::path& file, std::string_view description) {
  return FileError("データフォルダーを使用中であることを示すファイル「" + file.string() +
                   "」を開けませんでした。\n" + std::string(description));
}

FileError CannotLock(const std::filesystem::path& file, std::string_view description) {
  return FileError("データフォルダーを使用中であることを示すファイル「" + file.string() +
                   "」をロックできませんでした。\n" + std::string(description));
}

// Takes the lock without waiting; the errno value of a failure, or 0.
int LockWithoutWaiting(int fd, const std::filesystem::path& file) {
  if (FileProbe* probe = CurrentFileProbe()) {
    if (const int fault = probe->LockFault(file)) return fault;
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0 ? 0 : errno;
}

// A file system that keeps no locks (some network and user-space ones) says
// so in one of these ways.
bool NoLocksKept(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

}  // namespace

std::optional<FolderLock> FolderLock::TryLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / std::string(kFileName);
  FolderLock lock;
  // The folder's own lock first: no name in the folder can undo it.
  // Read-only suffices for flock. A folder that may be entered but not
  // listed cannot be opened so: there the lock file's lock alone is taken.
  lock.folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.folderFd_ < 0 && errno != EACCES) throw CannotOpen(file, SystemErrorText(errno));
  if (const int error = lock.folderFd_ < 0 ? 0 : LockWithoutWaiting(lock.folderFd_, file)) {
    if (error == EWOULDBLOCK) return std::nullopt;
    // The books are still kept there: the program runs without the lock, as
    // it does where it cannot write.
    if (NoLocksKept(error)) return FolderLock();
    throw CannotLock(file, SystemErrorText(error));
  }
  // Then the lock file's. A lock file left without write permission still
  // serves. Never follow a link out of the folder, and never wait on a
  // FIFO put in the file's place.
  lock.fileFd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                        0644);
  if (lock.fileFd_ < 0) {
    const int error = errno;
    const bool notCreatable = error == EACCES || error == EPERM || error == EROFS;
    // A folder this user cannot write to, or a read-only mount: the books
    // there are still read. The folder's own lock, where it was taken,
    // stays held, since the folder may become writable while this copy
    // runs and a second copy must not save beside it then.
    if (notCreatable && ::access(folder.c_str(), W_OK) != 0) return lock;
    // O_NOFOLLOW refuses a link with ELOOP: a link is no lock file, not a loop.
    throw CannotOpen(file, SystemErrorText(error == ELOOP ? kNotARegularFile : error));
  }
  struct stat status {};
  if (::fstat(lock.fileFd_, &status) != 0) throw CannotOpen(file, SystemErrorText(errno));
  if (!S_ISREG(status.st_mode)) throw CannotOpen(file, SystemErrorText(kNotARegularFile));
  if (const int error = LockWithoutWaiting(lock.fileFd_, file)) {
    if (error == EWOULDBLOCK) return std::nullopt;
    // The folder's own lock, where it was taken, still holds.
    if (NoLocksKept(error)) {
      ::close(lock.fileFd_);
      lock.fileFd_ = -1;
      return lock;
    }
    throw CannotLock(file, SystemErrorText(error));
  }
  return lock;
}

bool IsLockFileOf(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const std::filesystem::path file = folder / std::string(FolderLock::kFileName);
  struct stat lockFile {};
  struct stat named {};
  if (::lstat(file.c_str(), &lockFile) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return lockFile.st_dev == named.st_dev && lockFile.st_ino == named.st_ino;
}

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folderFd_(other.folderFd_), fileFd_(other.fileFd_) {
  other.folderFd_ = -1;
  other.fileFd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    folderFd_ = other.folderFd_;
    fileFd_ = other.fileFd_;
    other.folderFd_ = -1;
    other.fileFd_ = -1;
  }
  return *this;
}

void FolderLock::Release() {
  // Closing the only descriptor of an open file or folder drops its lock.
  if (fileFd_ >= 0) ::close(fileFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
  fileFd_ = -1;
  folderFd_ = -1;
}

}  // namespace ledgerdesk
