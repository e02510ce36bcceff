#pragma once

#include <filesystem>

namespace ledgerdesk {

// Lets a test stand between the file layer and the system, for the faults no
// real file shows on demand: a read or a write of a chosen file that fails,
// the order in which data reach the disk (a power cut cannot be made here),
// and a file system that keeps no locks. The program itself never installs
// one.
class FileProbe {
 public:
  virtual ~FileProbe() = default;

  // An errno value to fail the read (or the replacing write) of the file
  // with, or 0 to go on as the system answers.
  virtual int ReadFault(const std::filesystem::path& /*file*/) { return 0; }
  virtual int WriteFault(const std::filesystem::path& /*file*/) { return 0; }

  // Told after a file's bytes, or a folder's entries, were flushed to disk.
  enum class Synced { FileBytes, FolderEntries };
  virtual void Flushed(const std::filesystem::path& /*fileOrFolder*/, Synced /*what*/) {}

  // An errno value to fail that flush with instead, or 0 to flush.
  virtual int SyncFault(const std::filesystem::path& /*fileOrFolder*/, Synced /*what*/) {
    return 0;
  }

  // An errno value to fail the lock of a folder's lock file with, as a file
  // system without locks would, or 0 to lock.
  virtual int LockFault(const std::filesystem::path& /*lockFile*/) { return 0; }
};

// The probe in place, or nullptr.
FileProbe* CurrentFileProbe();

// Puts a probe in place for as long as it lives, then the one before it.
class ScopedFileProbe {
 public:
  explicit ScopedFileProbe(FileProbe& probe);
  ~ScopedFileProbe();
  ScopedFileProbe(const ScopedFileProbe&) = delete;
  ScopedFileProbe& operator=(const ScopedFileProbe&) = delete;

 private:
  FileProbe* previous_;
};

}  // namespace ledgerdesk
