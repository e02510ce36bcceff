#pragma once

#include <filesystem>
#include <string>

namespace ledgerdesk {

// Whether the data folder is there after MakeDataFolderAt, and what the user
// is to be told about it ("" for nothing).
struct DataFolderMade {
  bool there = true;
  std::string message;
};

// Makes the data folder `folder` when it is missing, as an installer would,
// so that the first save of a new user finds it, and flushes the home folder
// that now holds it. A folder that cannot be made is not there, told (which
// folder, then the system's description); a flush that fails leaves it
// there, told that the system could not confirm it on the disk.
DataFolderMade MakeDataFolderAt(const std::filesystem::path& folder);

}  // namespace ledgerdesk
