#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "books/grid_file.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// The grid files of a book that their tables did not take whole at their
// last load (GridFileLoad): a save of such a table would write '?' over
// bytes it could not read, or drop the lines beyond its last row or the
// cells beyond its last column. Every save over one is refused until a load
// reads the file whole again.
class GridFileLoads {
 public:
  // LoadGridFile, remembering what the load found. A read that fails
  // changes nothing here, as it changes nothing in the table.
  void Load(CellTable& cells, const std::filesystem::path& path);
  // The same of the file's text already read (ReadText), for a caller that
  // pastes that text over more than the table.
  void Paste(CellTable& cells, const std::filesystem::path& path, std::string_view text);

  // How a mended file is read again: the journal whenever the book's menu
  // opens it, an account table by its screen's "ファイル開".
  enum class ReadAgainBy { OpeningTheBook, ItsOpenButton };

  // Throws FileError naming the file, what a save would lose while its last
  // load did not read it whole, and how to read it again once mended.
  void RefuseSavingOver(const std::filesystem::path& path, ReadAgainBy readAgain) const;

  // SaveGridFile, after RefuseSavingOver.
  void Save(const CellTable& cells, const std::filesystem::path& path,
            ReadAgainBy readAgain) const;

 private:
  std::map<std::filesystem::path, GridFileLoad> notReadWhole_;
};

}  // namespace ledgerdesk
