#include "platform/drive_path.h"

#include <string>

namespace ledgerdesk {

std::filesystem::path MapDrivePath(const std::filesystem::path& driveRoot,
                                   std::string_view programPath) {
  const bool onDriveC = programPath.size() >= 3 &&
                        (programPath[0] == 'c' || programPath[0] == 'C') &&
                        programPath[1] == ':' && programPath[2] == '\\';
  if (!onDriveC) return std::filesystem::path(std::string(programPath));
  std::filesystem::path mapped = driveRoot;
  std::string_view rest = programPath.substr(3);
  // For example, "C:\a\.\..\b.txt" keeps only a and b.txt, giving driveRoot/a/b.txt; empty parts
  // from doubled backslashes are dropped too.
  while (!rest.empty()) {
    const std::size_t slash = rest.find('\\');
    const std::string_view part = rest.substr(0, slash);
    // Never climb out of the drive.
    if (!part.empty() && part != "." && part != "..") mapped /= std::string(part);
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return mapped;
}

}  // namespace ledgerdesk
