#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/grid.h"

namespace ledgerdesk {

// A stored grid: line k holds grid row k (k = 1 .. Rows - 1; the header row is
// not stored), its cells in column order joined by TAB, each line ended by
// CR LF. Every row is written, empty ones too.

// Replaces the file with rows 1 .. Rows - 1 of the grid. A cell's TAB, CR or
// LF is written as a half-width blank, so every line keeps its columns. The
// old file stays whole if the save fails (FileError). Leaves the current cell
// at (1, 0).
void SaveGridFile(Grid& grid, const std::filesystem::path& path);

// What a load found in the file that the grid does not hold as the file
// has it: a save of the grid would not write such a file back as it was.
struct GridFileLoad {
  // The first line (counted from 1) with bytes that are not code page 932:
  // they read as U+FFFD, which a save writes as '?'. 0 when every byte reads.
  int firstLineNotCp932 = 0;
  // Whether lines beyond the grid's last row hold anything but empty cells:
  // the grid does not take them, so a save drops them.
  bool linesBeyondLastRow = false;
  // The lines the grid takes: its rows after the header.
  int linesTaken = 0;

  bool ReadWhole() const { return firstLineNotCp932 == 0 && !linesBeyondLastRow; }
};

// Pastes line k of the file over row k, without clearing anything first:
// rows past the file's last line, and cells past a line's last cell, keep
// their text; cells beyond the last column and lines beyond the last row are
// ignored. A missing file is a file without lines. Leaves the current cell at
// (1, 0). Answers what the grid did not take as the file has it.
GridFileLoad LoadGridFile(Grid& grid, const std::filesystem::path& path);

// LoadGridFile's paste alone, of a file's text already read (ReadText): a
// caller that fills several grids reads every file before it changes any.
GridFileLoad PasteGridFileText(Grid& grid, std::string_view text);

// The text of the grid's rows 1 .. Rows - 1 exactly as SaveGridFile stores it
// (UTF-8, before the code page conversion).
std::string GridFileText(const Grid& grid);

// A one-line file: the value followed by CR LF.
void WriteOneLineFile(const std::filesystem::path& path, std::string_view text);
// The first line without its line end; "" for a missing or empty file.
std::string ReadOneLineFile(const std::filesystem::path& path);

}  // namespace ledgerdesk
