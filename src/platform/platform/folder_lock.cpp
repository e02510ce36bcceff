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
  // Read-only suffices for flock, so a lock file left without write
  // permission still serves. Never follow a link out of the folder, and
  // never wait on a FIFO put in the file's place.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                        0644);
  if (fd < 0) {
    const int error = errno;
    const bool notCreatable = error == EACCES || error == EPERM || error == EROFS;
    if (notCreatable && ::access(folder.c_str(), W_OK) != 0) return FolderLock();
    // O_NOFOLLOW refuses a link with ELOOP: a link is no lock file, not a loop.
    throw CannotOpen(file, SystemErrorText(error == ELOOP ? kNotARegularFile : error));
  }
  FolderLock lock(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw CannotOpen(file, SystemErrorText(errno));
  if (!S_ISREG(status.st_mode)) throw CannotOpen(file, SystemErrorText(kNotARegularFile));
  if (const int error = LockWithoutWaiting(fd, file)) {
    if (error == EWOULDBLOCK) return std::nullopt;
    // The books are still kept there: the program runs without the lock, as
    // it does where it cannot write.
    if (NoLocksKept(error)) return FolderLock();
    throw CannotLock(file, SystemErrorText(error));
  }
  return lock;
}

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void FolderLock::Release() {
  // Closing the only descriptor of the open file drops its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace ledgerdesk
