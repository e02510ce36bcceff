#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_probe.h"

namespace ledgerdesk::testing {

// Installs itself for its lifetime and writes down, in order, each replacing
// write the file layer begins ("write <file>") and each flush that reached
// the disk ("bytes <file>", "entries <folder>"): what a power cut at any
// moment would find on disk follows from that order. A flush can be failed
// on demand: every flush of a kind, or only that of one file (its bytes, or
// its folder after its rename).
class RecordingFileProbe : public FileProbe {
 public:
  RecordingFileProbe() : installed_(*this) {}

  int WriteFault(const std::filesystem::path& file) override {
    events.push_back("write " + file.string());
    return !failingWrite.empty() && file.filename() == failingWrite ? ENOSPC : 0;
  }
  void Flushed(const std::filesystem::path& fileOrFolder, Synced what) override {
    events.push_back(Name(what) + " " + fileOrFolder.string());
    if (what == Synced::FileBytes) lastFile_ = fileOrFolder;
  }
  int SyncFault(const std::filesystem::path& fileOrFolder, Synced what) override {
    if (!failing || *failing != what) return 0;
    // A folder's flush follows the rename of the file whose bytes went last.
    const std::filesystem::path& file = what == Synced::FileBytes ? fileOrFolder : lastFile_;
    return failingFile.empty() || file.filename() == failingFile ? EIO : 0;
  }

  static std::string Name(Synced what) {
    return what == Synced::FileBytes ? "bytes" : "entries";
  }

  std::vector<std::string> events;
  // The flush that fails with EIO, if any, and the name of the only file
  // whose flush of that kind fails (every file's when empty).
  std::optional<Synced> failing;
  std::filesystem::path failingFile;
  // The name of the file whose replacing write fails, as on a full disk
  // (none when empty).
  std::filesystem::path failingWrite;

 private:
  ScopedFileProbe installed_;
  std::filesystem::path lastFile_;
};

}  // namespace ledgerdesk::testing
