#pragma once

#include <filesystem>
#include <string_view>

namespace ledgerdesk {

// The program names its files as on its home system ("c:\hinoki\data03c.txt").
// The drive c:\ maps to `driveRoot` (the user's home in the program, a
// temporary folder in tests) and each '\' is a folder separator. A path that
// does not start with a drive is taken as it stands.
std::filesystem::path MapDrivePath(const std::filesystem::path& driveRoot,
                                   std::string_view programPath);

}  // namespace ledgerdesk
