#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/cell_table.h"

namespace ledgerdesk {

// A stored grid: line k holds row k of the grid's cells (k = 1 .. Rows - 1;
// the header row is not stored), its cells in column order joined by TAB,
// each line ended by CR LF. Every row is written, empty ones too. A grid on a
// screen is stored and loaded through app/shown_grid_file.h, which also puts
// its current cell where a store or load always leaves it.

// Replaces the file with rows 1 .. Rows - 1 of the cells. A cell's TAB, CR or
// LF is written as a half-width blank, so every line keeps its columns. The
// old file stays whole if the save fails (FileError).
void SaveGridFile(const CellTable& cells, const std::filesystem::path& path);

// What a load found in the file that the table does not hold as the file
// has it: a save of the table would not write such a file back as it was.
struct GridFileLoad {
  // The first line (counted from 1) with bytes that are not code page 932:
  // they read as U+FFFD, which a save writes as '?'. 0 when every byte reads.
  int firstLineNotCp932 = 0;
  // Whether lines beyond the table's last row hold anything but empty cells:
  // the table does not take them, so a save drops them.
  bool linesBeyondLastRow = false;
  // The first line the table takes whose cells beyond its last column hold
  // text (a TAB too many, typed outside the program): the table does not
  // take them, so a save drops them. 0 when no such cell holds anything.
  int firstLineWithSurplusCells = 0;
  // The lines the table takes: its rows after the header.
  int linesTaken = 0;
  // The cells of a line the table takes: its columns.
  int cellsTaken = 0;

  bool ReadWhole() const {
    return firstLineNotCp932 == 0 && !linesBeyondLastRow && firstLineWithSurplusCells == 0;
  }
};

// Pastes line k of the file over row k, without clearing anything first:
// rows past the file's last line, and cells past a line's last cell, keep
// their text; cells beyond the last column and lines beyond the last row are
// not pasted anywhere. A missing file is a file without lines. Answers what
// the table did not take as the file has it.
GridFileLoad LoadGridFile(CellTable& cells, const std::filesystem::path& path);

// LoadGridFile's paste alone, of a file's text already read (ReadText): a
// caller that fills several tables reads every file before it changes any.
GridFileLoad PasteGridFileText(CellTable& cells, std::string_view text);

// The text of rows 1 .. Rows - 1 exactly as SaveGridFile stores it (UTF-8,
// before the code page conversion).
std::string GridFileText(const CellTable& cells);

// The same as the bytes SaveGridFile writes, in code page 932: a caller that
// stores more than one file sees the size of this one before it writes any.
std::string GridFileBytes(const CellTable& cells);

// A one-line file: the value followed by CR LF.
void WriteOneLineFile(const std::filesystem::path& path, std::string_view text);
// The first line without its line end; "" for a missing or empty file.
std::string ReadOneLineFile(const std::filesystem::path& path);

}  // namespace ledgerdesk
