#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/resource.h>

#include "platform/file_probe.h"
#include "platform/text_file.h"

namespace ledgerdesk::testing {

// While it lives, every read (or every replacing write) of one file fails
// with a system error, as a bad disk or a full one would; every other file
// behaves as usual. The file is told by its name, so a test may give it
// with or without its folder. `failing` switches the fault off and on.
class FileFault : public FileProbe {
 public:
  enum class Of { Reads, Writes };

  FileFault(Of what, const std::filesystem::path& file, int error)
      : what_(what), name_(file.filename()), error_(error), scope_(*this) {}

  int ReadFault(const std::filesystem::path& file) override { return Fault(Of::Reads, file); }
  int WriteFault(const std::filesystem::path& file) override { return Fault(Of::Writes, file); }

  bool failing = true;

 private:
  int Fault(Of what, const std::filesystem::path& file) const {
    return failing && what == what_ && file.filename() == name_ ? error_ : 0;
  }

  Of what_;
  std::filesystem::path name_;
  int error_;
  ScopedFileProbe scope_;
};

// A read that fails as a disk error would.
struct FailingRead : FileFault {
  explicit FailingRead(const std::filesystem::path& file, int error = EIO)
      : FileFault(Of::Reads, file, error) {}
};

// A replacing write that fails as a full disk would.
struct FailingWrite : FileFault {
  explicit FailingWrite(const std::filesystem::path& file, int error = ENOSPC)
      : FileFault(Of::Writes, file, error) {}
};

// While it lives, every lock of a folder's lock file fails with a system
// error, as on a file system that keeps no locks (ENOLCK, EOPNOTSUPP,
// EINVAL) or on one short of memory.
class FailingLock : public FileProbe {
 public:
  explicit FailingLock(int error) : error_(error), scope_(*this) {}

  int LockFault(const std::filesystem::path& /*lockFile*/) override { return error_; }

 private:
  int error_;
  ScopedFileProbe scope_;
};

// Saves 4096 bytes over the file in a process that may write no more than
// 100 bytes to a file: the system kills it (SIGXFSZ) in its write, as a
// crash cuts a save short, and the save's temporary file stays behind with
// 100 bytes. For a death test's child.
[[noreturn]] inline void SaveKilledAfter100Bytes(const std::filesystem::path& file) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const rlimit cutShort{100, 100};
  ::setrlimit(RLIMIT_FSIZE, &cutShort);
  std::signal(SIGXFSZ, SIG_DFL);
  ReplaceFileBytes(file, std::string(4096, 'x'));
  std::exit(0);
}

}  // namespace ledgerdesk::testing
