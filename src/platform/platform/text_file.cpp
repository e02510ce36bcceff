#include "platform/text_file.h"

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/file_probe.h"
#include "platform/system_error_text.h"
#include "platform/temporary_file_name.h"

namespace ledgerdesk {
namespace {

FileError ReadFailure(const std::filesystem::path& path, int error) {
  return CannotRead(path, SystemErrorText(error));
}

FileError WriteFailure(const std::filesystem::path& path, int error) {
  return CannotWrite(path, SystemErrorText(error));
}

// Why a file of this type cannot be read or replaced as one of the books'
// files, or 0 for a regular file.
int NotAFileError(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) return kNotARegularFile;
  return 0;
}

// Closes a descriptor when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

 private:
  int fd_;
};

// The whole of an open file, refused unless it is a regular file of a size
// the books could have written.
std::string ReadToEnd(int fd, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw ReadFailure(path, errno);
  if (const int error = NotAFileError(status)) throw ReadFailure(path, error);
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestBookFile) {
    throw ReadFailure(path, EFBIG);
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ReadFailure(path, errno);
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same bound.
    if (bytes.size() > kLargestBookFile) throw ReadFailure(path, EFBIG);
  }
}

// The file a save replaces: the one asked for, or the file a link names, so
// that the link stays, even where that file does not exist yet (a link to a
// drive that is not there would otherwise be replaced by a file of its own,
// and the user's book left behind it). A link that cannot be followed (a
// loop), or whose target's folder is missing, is refused before anything is
// made anywhere.
std::filesystem::path SaveTarget(const std::filesystem::path& requested) {
  constexpr int kLinksFollowed = 40;  // as the system follows them
  std::filesystem::path target = requested;
  std::error_code error;
  for (int links = 0; std::filesystem::is_symlink(target, error); ++links) {
    if (links == kLinksFollowed) throw WriteFailure(requested, ELOOP);
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) throw WriteFailure(requested, error.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  if (target == requested) return requested;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0 && errno != ENOENT && errno != ENOTDIR) {
    throw WriteFailure(requested, errno);
  }
  if (!S_ISDIR(folderStatus.st_mode)) {
    throw CannotWrite(requested, "リンク先「" + target.string() + "」のフォルダーがありません。");
  }
  target = std::filesystem::weakly_canonical(target, error);
  if (error) throw WriteFailure(requested, error.value());
  return target;
}

// The permissions of the new file: the old file's, or those an ordinary new
// file would get. A target that is not a regular file (a folder, a device, a
// pipe), or that the user may not write, stays as it is, though its folder
// would allow a new file in its place.
mode_t ReplacementMode(const std::filesystem::path& target, const std::filesystem::path& requested) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }
  if (const int error = NotAFileError(existing)) throw WriteFailure(requested, error);
  if (::access(target.c_str(), W_OK) != 0) throw WriteFailure(requested, errno);
  return existing.st_mode & 07777;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& requested) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw WriteFailure(requested, errno);
    }
    written += static_cast<std::size_t>(n);
  }
}

// Flushes what the descriptor holds to disk and tells the probe; the errno
// value of a failure, or 0.
int Flush(int fd, const std::filesystem::path& fileOrFolder, FileProbe::Synced what) {
  FileProbe* probe = CurrentFileProbe();
  if (probe) {
    if (const int fault = probe->SyncFault(fileOrFolder, what)) return fault;
  }
  if (::fsync(fd) != 0) return errno;
  if (probe) probe->Flushed(fileOrFolder, what);
  return 0;
}

// A rename is on disk only once its folder is: until then a power cut can
// bring back the previous file, or keep a later save's rename and lose this
// one (the entry number is saved before the journal for that order). The
// rename has been made: a failure here leaves the new file in place, only
// not known to be on the disk.
void FlushFolder(const std::filesystem::path& folder, const std::filesystem::path& requested) {
  const int error = FlushFolderEntries(folder);
  if (error == 0) return;
  throw UnconfirmedWriteError("ファイル「" + requested.string() +
                              "」は保存しましたが、ディスクに書き込まれたことを"
                              "システムが確認できませんでした。\n" +
                              SystemErrorText(error));
}

// Closes the descriptor and removes the temporary file unless released.
class PendingFile {
 public:
  PendingFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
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

int FlushFolderEntries(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const OpenFile openFolder(fd);
  return Flush(fd, folder, FileProbe::Synced::FolderEntries);
}

FileError CannotRead(const std::filesystem::path& path, std::string_view systemDescription) {
  return FileError("ファイル「" + path.string() + "」を読み込めませんでした。\n" +
                   std::string(systemDescription));
}

FileError CannotWrite(const std::filesystem::path& path, std::string_view systemDescription) {
  return FileError("ファイル「" + path.string() + "」に書き込めませんでした。\n" +
                   std::string(systemDescription));
}

void RefuseUnreadableSize(const std::filesystem::path& path, std::size_t size) {
  if (size <= kLargestBookFile) return;
  throw CannotWrite(path, "ファイルが大きすぎます。" + std::to_string(kLargestBookFile / (1024 * 1024)) +
                              " MB を超えるファイルは、保存しても読み込めません。");
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  if (FileProbe* probe = CurrentFileProbe()) {
    if (const int fault = probe->ReadFault(path)) throw ReadFailure(path, fault);
  }
  // Without waiting: a pipe in the file's place would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw ReadFailure(path, errno);
  }
  const OpenFile file(fd);
  return ReadToEnd(fd, path);
}

bool FileExists(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  throw ReadFailure(path, errno);
}

std::string ReadText(const std::filesystem::path& path) {
  return Cp932ToUtf8(ReadFileBytes(path).value_or(std::string()));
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
  RefuseUnreadableSize(requested, bytes.size());
  const std::filesystem::path target = SaveTarget(requested);
  const mode_t mode = ReplacementMode(target, requested);

  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (folder / TemporaryFileTemplate(target.filename().string())).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw WriteFailure(requested, errno);
  PendingFile pending(fd, pattern);
  ::fchmod(fd, mode);

  WriteAll(fd, bytes, requested);
  if (const int error = Flush(fd, target, FileProbe::Synced::FileBytes)) {
    throw WriteFailure(requested, error);
  }
  if (pending.Close() != 0) throw WriteFailure(requested, errno);
  if (::rename(pattern.c_str(), target.c_str()) != 0) throw WriteFailure(requested, errno);
  pending.Release();
  FlushFolder(folder, requested);
}

void RemoveSavedFile(const std::filesystem::path& requested) {
  const std::filesystem::path target = SaveTarget(requested);
  if (::unlink(target.c_str()) != 0) {
    if (errno == ENOENT) return;
    throw WriteFailure(requested, errno);
  }
  // As after a save's rename: unflushed, a power cut could bring the file
  // back.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (const int error = FlushFolderEntries(folder)) {
    throw UnconfirmedWriteError("ファイル「" + requested.string() +
                                "」は削除しましたが、ディスクに書き込まれたことを"
                                "システムが確認できませんでした。\n" +
                                SystemErrorText(error));
  }
}

void ReplaceTextFile(const std::filesystem::path& path, std::string_view utf8) {
  ReplaceFileBytes(path, Utf8ToCp932(utf8));
}

}  // namespace ledgerdesk
