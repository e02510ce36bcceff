/*
 * Maps the program's drive-C paths onto a folder of this system and chooses the user's home
 * folder. MapDrivePath walks the path one '\' part at a time, so "c:\hinoki\..\data03c.txt" with
 * root /home/u gives /home/u/hinoki/data03c.txt. HomeFolder reads HOME first and asks the account
 * entry only when HOME is unset, empty or "/".
 */
#include "platform/drive_path.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace ledgerdesk {

std::filesystem::path MapDrivePath(const std::filesystem::path& driveRoot,
                                   std::string_view programPath) {
  const bool onDriveC = programPath.size() >= 3 &&
                        (programPath[0] == 'c' || programPath[0] == 'C') &&
                        programPath[1] == ':' && programPath[2] == '\\';
  // Only "c:\" or "C:\" counts as the drive; "d:\x" or "c:x" is returned as it stands.
  if (!onDriveC) return std::filesystem::path(std::string(programPath));
  std::filesystem::path mapped = driveRoot;
  std::string_view rest = programPath.substr(3);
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

namespace {

// A home folder worth the name: given, and not the root of the file system.
bool UsableHome(const std::filesystem::path& folder) {
  // Comparing the normalized form also rejects spellings of the root such as "/.".
  return !folder.empty() && folder.lexically_normal() != folder.root_path();
}

// The home folder in the user's account entry (the password database).
std::optional<std::filesystem::path> AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // Where sysconf gives no size (-1 or 0), a 16384-byte buffer is used.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // Any failure or missing entry gives none, never an exception.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return std::nullopt;
  }
  return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> ChooseHomeFolder(
    const char* homeVariable,
    const std::function<std::optional<std::filesystem::path>()>& accountHome) {
  if (homeVariable != nullptr && UsableHome(homeVariable)) return std::filesystem::path(homeVariable);
  // The account entry is read only here, after HOME proved unusable.
  const std::optional<std::filesystem::path> account = accountHome();
  if (account && UsableHome(*account)) return account;
  return std::nullopt;
}

std::optional<std::filesystem::path> HomeFolder() {
  return ChooseHomeFolder(std::getenv("HOME"), AccountHome);
}

}  // namespace ledgerdesk
