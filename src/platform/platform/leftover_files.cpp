#include "platform/leftover_files.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/temporary_file_name.h"

namespace ledgerdesk {

std::vector<std::string> RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                                      const std::vector<std::string>& fileNames) {
  std::vector<std::string> removed;
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return removed;
  DIR* entries = ::fdopendir(folderFd);
  if (entries == nullptr) {
    ::close(folderFd);
    return removed;
  }
  // Names first, removals after: a folder is not changed under readdir.
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    const bool temporary = std::any_of(fileNames.begin(), fileNames.end(),
                                       [name](const std::string& file) {
                                         return IsTemporaryFileOf(name, file);
                                       });
    if (temporary) leftovers.emplace_back(name);
  }
  for (const std::string& name : leftovers) {
    struct stat status {};
    if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode)) continue;
    // unlinkat never follows a link, so a file swapped for one since the
    // look above costs only the link.
    if (::unlinkat(folderFd, name.c_str(), 0) == 0) removed.push_back(name);
  }
  ::closedir(entries);  // closes folderFd too
  return removed;
}

}  // namespace ledgerdesk
