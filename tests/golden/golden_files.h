#pragma once

// The checked-in golden folders: tests/golden/<case>/data holds a data folder
// as the program writes it (code page 932, CR LF), <case>/expected/<book>/
// what the program shows for it, one text file per statement (UTF-8, one line
// per grid row, cells joined by TAB) and in its saved/ the few files whose
// bytes the book's own saves change (a damaged cell put right on the way).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"

namespace ledgerdesk::golden {

// The data-folder names of every file of both books ("data03c.txt", ...).
std::vector<std::string> DataFileNames();

// The folders of a case under the golden root.
std::filesystem::path DataFolderOf(const std::filesystem::path& caseFolder);
std::filesystem::path ExpectedFolderOf(const std::filesystem::path& caseFolder, Book book);
std::filesystem::path SavedFolderOf(const std::filesystem::path& caseFolder, Book book);

// "plain" or "taxed": the book's folder under expected/.
const char* FolderNameOf(Book book);

// A file's bytes exactly; "" for a missing file.
std::string FileBytes(const std::filesystem::path& path);
// Writes the bytes exactly, making the folder first.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Copies every data file the folder holds into another folder.
void CopyDataFiles(const std::filesystem::path& from, const std::filesystem::path& to);

// A cell as one field of a line: backslash, TAB, CR and LF written as \\, \t,
// \r and \n, so every cell stays on its line and in its column.
std::string EscapedCell(std::string_view cell);

}  // namespace ledgerdesk::golden
