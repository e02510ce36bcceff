/*
 * Maps a golden case folder to its data, expected and saved subfolders, and copies a book's data
 * files between folders byte for byte. It also escapes grid cells for the expected text files.
 * DataFileNames gives the names every copy walks, so only files in the program's own file list are
 * moved.
 */
#include "golden/golden_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "books/data_files.h"
#include "support/file_bytes.h"

namespace ledgerdesk::golden {

std::vector<std::string> DataFileNames() {
  std::vector<std::string> names;
  for (std::string_view path : data_files::kEveryFile) {
    // The listed paths use backslashes, and the name in the data folder is what follows the last
    // one; a path with none gives npos, and npos + 1 wraps to 0, keeping the whole path.
    names.emplace_back(path.substr(path.rfind('\\') + 1));
  }
  return names;
}

std::filesystem::path DataFolderOf(const std::filesystem::path& caseFolder) {
  return caseFolder / "data";
}

std::filesystem::path ExpectedFolderOf(const std::filesystem::path& caseFolder, Book book) {
  return caseFolder / "expected" / FolderNameOf(book);
}

std::filesystem::path SavedFolderOf(const std::filesystem::path& caseFolder, Book book) {
  return ExpectedFolderOf(caseFolder, book) / "saved";
}

const char* FolderNameOf(Book book) { return book == Book::Plain ? "plain" : "taxed"; }

std::string FileBytes(const std::filesystem::path& path) { return testing::FileBytes(path); }

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  // The parent folders are made first, so expected/<book>/ or its saved/ need not exist yet.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void CopyDataFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const std::string& name : DataFileNames()) {
    // A file the source lacks is skipped rather than written empty, so the copy holds exactly the
    // files the source holds.
    if (std::filesystem::exists(from / name)) {
      WriteFileBytes(to / name, FileBytes(from / name));
    }
  }
}

std::string EscapedCell(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (char c : cell) {
    switch (c) {
      case '\\':
        // The backslash is doubled, so an escaped TAB "\t" cannot be read back as a cell that held
        // a backslash followed by t.
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace ledgerdesk::golden
