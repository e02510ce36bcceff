#include "platform/temporary_file_name.h"

#include <algorithm>

namespace ledgerdesk {
namespace {

// What stands between the file's name and mkstemp's characters: the
// program's own mark, which no user gives a file by chance.
constexpr std::string_view kMark = ".ledgerdesk-save.";

// The characters mkstemp puts in place of its template's X's.
constexpr std::size_t kChosenCharacters = 6;

bool ChosenByMkstemp(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string TemporaryFileTemplate(std::string_view fileName) {
  return "." + std::string(fileName) + std::string(kMark) + std::string(kChosenCharacters, 'X');
}

bool IsTemporaryFileOf(std::string_view name, std::string_view fileName) {
  if (fileName.empty() || name.size() != 1 + fileName.size() + kMark.size() + kChosenCharacters) {
    return false;
  }
  if (name.front() != '.' || name.substr(1, fileName.size()) != fileName ||
      name.substr(1 + fileName.size(), kMark.size()) != kMark) {
    return false;
  }
  const std::string_view chosen = name.substr(1 + fileName.size() + kMark.size());
  return std::all_of(chosen.begin(), chosen.end(), ChosenByMkstemp);
}

}  // namespace ledgerdesk
