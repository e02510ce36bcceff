#include "books/grid_file.h"

#include <cstdint>
#include <cstring>

#include "platform/code_page.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Whether a cell holds a TAB, CR or LF, which would break the file's columns
// or lines. All three are control characters, below 0x20, which a cell
// almost never holds; eight bytes at a time are tested for one first.
bool HasCellOrLineBreak(std::string_view cell) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= cell.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, cell.data() + i, 8);
    // Some byte is below 0x20: look at these eight one by one.
    if (((word - kOnes * 0x20) & ~word & kHighBits) != 0) break;
  }
  for (; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == '\t' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// Whether cells joined by TAB hold anything: empty cells alone are TABs.
bool HoldsText(std::string_view cells) {
  return cells.find_first_not_of('\t') != std::string_view::npos;
}

void AppendStorableCell(std::string& out, const std::string& cell) {
  const std::size_t from = out.size();
  out += cell;
  if (!HasCellOrLineBreak(cell)) return;
  for (std::size_t i = from; i < out.size(); ++i) {
    if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  }
}

}  // namespace

std::string GridFileText(const CellTable& cells) {
  // Sized first, so a full book is built without copying it over again.
  std::size_t size = 0;
  for (int row = 1; row < cells.Rows(); ++row) {
    for (const std::string& cell : cells.RowCells(row)) size += cell.size() + 1;
    size += 1;
  }
  std::string text;
  text.reserve(size);
  for (int row = 1; row < cells.Rows(); ++row) {
    bool first = true;
    for (const std::string& cell : cells.RowCells(row)) {
      if (!first) text.push_back('\t');
      first = false;
      AppendStorableCell(text, cell);
    }
    text += "\r\n";
  }
  return text;
}

std::string GridFileBytes(const CellTable& cells) { return Utf8ToCp932(GridFileText(cells)); }

void SaveGridFile(const CellTable& cells, const std::filesystem::path& path) {
  ReplaceFileBytes(path, GridFileBytes(cells));
}

GridFileLoad LoadGridFile(CellTable& cells, const std::filesystem::path& path) {
  return PasteGridFileText(cells, ReadText(path));
}

GridFileLoad PasteGridFileText(CellTable& cells, std::string_view text) {
  const CellTable::BulkChange quiet(cells);
  const int lastRow = cells.Rows() - 1;
  const int lastCol = cells.Cols() - 1;
  GridFileLoad found{.linesTaken = lastRow, .cellsTaken = lastCol + 1};
  // Code page 932 holds no U+FFFD: each one in the text stands for bytes it
  // could not read. The line of the first is looked for only if there is one.
  const std::size_t unreadable = text.find(kReplacementCharacter);
  const char* const unreadableAt =
      unreadable == std::string_view::npos ? nullptr : text.data() + unreadable;
  int k = 1;
  ForEachLine(text, [&](std::string_view line) {
    if (unreadableAt != nullptr && found.firstLineNotCp932 == 0 &&
        unreadableAt < line.data() + line.size()) {
      found.firstLineNotCp932 = k;
    }
    if (k > lastRow) {
      if (HoldsText(line)) found.linesBeyondLastRow = true;
    } else if (HoldsText(cells.PasteRow(k, 0, lastCol, line)) &&
               found.firstLineWithSurplusCells == 0) {
      found.firstLineWithSurplusCells = k;
    }
    ++k;
  });
  return found;
}

void WriteOneLineFile(const std::filesystem::path& path, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  ReplaceTextFile(path, line);
}

std::string ReadOneLineFile(const std::filesystem::path& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace ledgerdesk
