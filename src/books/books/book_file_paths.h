#pragma once

#include <filesystem>

#include "books/book.h"

namespace ledgerdesk {

// A book's files (BookFiles) on this machine, as MapDrivePath maps the
// program's names onto the folder that stands for the drive c:\.
struct BookFilePaths {
  std::filesystem::path journal;
  std::filesystem::path voucherNo;
  std::filesystem::path openingBalances;
  std::filesystem::path plAccounts;
  std::filesystem::path taxRate;  // empty where the book keeps no rate
  std::filesystem::path userName;
};

BookFilePaths BookFilePathsOn(const std::filesystem::path& driveRoot, Book book);

}  // namespace ledgerdesk
