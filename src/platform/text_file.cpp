/*
 * Reads and writes whole text files that are code page 932 on disk and UTF-8 inside the program.
 * ReadText reads every byte and converts it. ReplaceFileBytes writes a temporary file in the same
 * folder, syncs it and renames it over the target, so the target holds either the old or the new
 * content. Both first ask the current FileProbe, when one is set, for a fault to report instead of
 * touching the disk. Failures are thrown as FileError values built by CannotRead or CannotWrite.
 */
#include "platform/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/file_probe.h"

namespace ledgerdesk {
namespace {

FileError ReadFailure(const std::filesystem::path& path, int error) {
  return CannotRead(path, std::strerror(error));
}

FileError WriteFailure(const std::filesystem::path& path, int error) {
  return CannotWrite(path, std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless released.
class PendingFile {
 public:
  PendingFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  // After Close, fd_ is -1, so the descriptor is never closed twice.
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!released_) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  int fd() const { return fd_; }
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void Release() { released_ = true; }

 private:
  int fd_;
  std::filesystem::path path_;
  bool released_ = false;
};

}  // namespace

FileError CannotRead(const std::filesystem::path& path, std::string_view systemDescription) {
  return FileError("ファイル「" + path.string() + "」を読み込めませんでした。\n" +
                   std::string(systemDescription));
}

FileError CannotWrite(const std::filesystem::path& path, std::string_view systemDescription) {
  return FileError("ファイル「" + path.string() + "」に書き込めませんでした。\n" +
                   std::string(systemDescription));
}

std::string ReadText(const std::filesystem::path& path) {
  if (FileProbe* probe = CurrentFileProbe()) {
    if (const int fault = probe->ReadFault(path)) throw ReadFailure(path, fault);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file reads as empty text, not as an error.
    if (errno == ENOENT) return std::string();
    throw ReadFailure(path, errno);
  }
  std::string bytes;
  struct stat status {};
  // The size only reserves memory. The loop still reads to end of file, so a file that changes
  // size meanwhile is read as it then is.
  if (::fstat(fd, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      throw ReadFailure(path, error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);

  return Cp932ToUtf8(bytes);
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  ForEachLine(ReadText(path), [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void ReplaceFileBytes(const std::filesystem::path& requested, std::string_view bytes) {
  if (FileProbe* probe = CurrentFileProbe()) {
    if (const int fault = probe->WriteFault(requested)) throw WriteFailure(requested, fault);
  }
  // A link is followed, so the file it names is replaced and the link stays.
  std::error_code ignored;
  const std::filesystem::path path = std::filesystem::is_symlink(requested, ignored)
                                         ? std::filesystem::weakly_canonical(requested, ignored)
                                         : requested;
  // A file the user may not write stays as it is, though its folder would
  // allow a new file in its place.
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && ::access(path.c_str(), W_OK) != 0) throw WriteFailure(path, errno);

  // A bare file name gets its temporary file in the current folder, so the rename stays within one
  // file system.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw WriteFailure(path, errno);
  // From here on, any throw removes the temporary file through pending's destructor.
  PendingFile pending(fd, pattern);

  // Keep the old file's permissions, or those an ordinary new file would get.
  mode_t mode = 0;
  if (exists) {
    mode = existing.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so it is set to 0 and restored at once: with a mask of
    // 022 the new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);

  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than asked, and the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw WriteFailure(path, errno);
    }
    written += static_cast<std::size_t>(n);
  }
  // The data reaches the disk before the rename makes it visible under the real name.
  if (::fsync(fd) != 0) throw WriteFailure(path, errno);
  if (pending.Close() != 0) throw WriteFailure(path, errno);
  if (::rename(pattern.c_str(), path.c_str()) != 0) throw WriteFailure(path, errno);
  // The temporary name is kept only after a successful rename, since it is now the file itself.
  pending.Release();
}

void ReplaceTextFile(const std::filesystem::path& path, std::string_view utf8) {
  ReplaceFileBytes(path, Utf8ToCp932(utf8));
}

}  // namespace ledgerdesk
