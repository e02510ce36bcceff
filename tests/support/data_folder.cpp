/*
 * Manages a temporary drive root made with mkdtemp, holding the data folder, and removes it on
 * destruction. Text reads and writes convert between UTF-8 and code page 932, while the byte
 * methods work on raw bytes.
 */
#include "support/data_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/code_page.h"
#include "support/file_bytes.h"

namespace ledgerdesk::testing {

DataFolder::DataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ledgerdesk-test-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in place, so after the call `pattern` holds the unique folder it
  // created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  std::filesystem::create_directories(Folder());
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  // Owner permissions are restored first, because a test may have made the folder read-only and
  // remove_all could then fail to delete its entries; errors are ignored so the destructor never
  // throws.
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

void DataFolder::Write(std::string_view name, std::string_view utf8) const {
  WriteBytes(name, Utf8ToCp932(utf8));
}

void DataFolder::WriteBytes(std::string_view name, std::string_view bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open or a failed write both throw.
  if (!out) throw std::runtime_error("cannot write test file " + Path(name).string());
}

std::string DataFolder::Bytes(std::string_view name) const {
  return FileBytes(Path(name));
}

std::string DataFolder::Read(std::string_view name) const { return Cp932ToUtf8(Bytes(name)); }

bool DataFolder::Exists(std::string_view name) const { return std::filesystem::exists(Path(name)); }

void DataFolder::RemoveFolder() const { std::filesystem::remove_all(Folder()); }

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (auto line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace ledgerdesk::testing
