#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ledgerdesk {

// Removes from `folder` the temporary files that saves of the files named
// `fileNames` ("data03c.txt") left behind when they were cut short. Only a
// regular file whose name is exactly such a temporary name goes
// (IsTemporaryFileOf); a link (never followed), a folder or anything else
// of that name stays, and so does every other file. Call it only while no
// other process can be saving into the folder: with its FolderLock held. A
// leftover that cannot be removed stays, as harmless as before. Answers the
// names removed.
std::vector<std::string> RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                                      const std::vector<std::string>& fileNames);

}  // namespace ledgerdesk
