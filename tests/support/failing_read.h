#pragma once

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/file_probe.h"

namespace ledgerdesk::testing {

// While it lives, every read of one file fails as a disk error would (EIO);
// every other file reads as usual.
class FailingRead : public FileProbe {
 public:
  explicit FailingRead(std::filesystem::path file) : file_(std::move(file)), scope_(*this) {}

  int ReadFault(const std::filesystem::path& file) override { return file == file_ ? EIO : 0; }

 private:
  std::filesystem::path file_;
  ScopedFileProbe scope_;
};

}  // namespace ledgerdesk::testing
