/*
 * Builds the mkstemp template for a file's hidden temporary sibling, and recognises the names
 * mkstemp makes from it: for report.txt the template is .report.txt.XXXXXX.
 */
#include "platform/temporary_file_name.h"

#include <algorithm>

namespace ledgerdesk {
namespace {

// The characters mkstemp puts in place of its template's X's.
constexpr std::size_t kChosenCharacters = 6;

bool ChosenByMkstemp(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string TemporaryFileTemplate(std::string_view fileName) {
  return "." + std::string(fileName) + "." + std::string(kChosenCharacters, 'X');
}

bool IsTemporaryFileOf(std::string_view name, std::string_view fileName) {
  // The length check alone rules out most names: for fileName "a.csv" only names of 5 + 2 + 6 = 13
  // characters can match.
  if (fileName.empty() || name.size() != fileName.size() + 2 + kChosenCharacters) return false;
  if (name.front() != '.' || name.substr(1, fileName.size()) != fileName ||
      name[1 + fileName.size()] != '.') {
    return false;
  }
  const std::string_view chosen = name.substr(2 + fileName.size());
  return std::all_of(chosen.begin(), chosen.end(), ChosenByMkstemp);
}

}  // namespace ledgerdesk
