#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ledgerdesk::testing {

// A file's bytes exactly as on disk, "" for a missing one. Copied through the
// stream buffer in blocks: a full journal read byte by byte costs seconds in
// the sanitized build.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace ledgerdesk::testing
