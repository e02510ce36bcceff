/*
 * Maps each of a book's file names, as its parts list them, onto the given drive root. A file the
 * book has no name for becomes an empty path rather than a mapped one.
 */
#include "books/book_file_paths.h"

#include <string_view>

#include "books/book_parts.h"
#include "platform/drive_path.h"

namespace ledgerdesk {

BookFilePaths BookFilePathsOn(const std::filesystem::path& driveRoot, Book book) {
  const BookFiles& files = PartsOf(book).files;
  const auto on = [&driveRoot](std::string_view file) {
    return file.empty() ? std::filesystem::path() : MapDrivePath(driveRoot, file);
  };
  return {.journal = on(files.journal),
          .voucherNo = on(files.voucherNo),
          .openingBalances = on(files.openingBalances),
          .plAccounts = on(files.plAccounts),
          .taxRate = on(files.taxRate),
          .userName = on(files.userName)};
}

}  // namespace ledgerdesk
