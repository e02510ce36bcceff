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
// on demand.
class RecordingFileProbe : public FileProbe {
 public:
  RecordingFileProbe() : installed_(*this) {}

  int WriteFault(const std::filesystem::path& file) override {
    events.push_back("write " + file.string());
    return 0;
  }
  void Flushed(const std::filesystem::path& fileOrFolder, Synced what) override {
    events.push_back(Name(what) + " " + fileOrFolder.string());
  }
  int SyncFault(const std::filesystem::path& /*fileOrFolder*/, Synced what) override {
    return failing && *failing == what ? EIO : 0;
  }

  static std::string Name(Synced what) {
    return what == Synced::FileBytes ? "bytes" : "entries";
  }

  std::vector<std::string> events;
  // The flush that fails with EIO, if any.
  std::optional<Synced> failing;

 private:
  ScopedFileProbe installed_;
};

}  // namespace ledgerdesk::testing
