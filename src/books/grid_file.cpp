#include "books/grid_file.h"

#include <cstdint>
#include <cstring>

#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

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

void SaveGridFile(const CellTable& cells, const std::filesystem::path& path) {
  ReplaceTextFile(path, GridFileText(cells));
}

void LoadGridFile(CellTable& cells, const std::filesystem::path& path) {
  PasteGridFileText(cells, ReadText(path));
}

void PasteGridFileText(CellTable& cells, std::string_view text) {
  const CellTable::BulkChange quiet(cells);
  const int lastRow = cells.Rows() - 1;
  const int lastCol = cells.Cols() - 1;
  int k = 1;
  ForEachLine(text, [&cells, &k, lastRow, lastCol](std::string_view line) {
    if (k > lastRow) return;
    cells.PasteRow(k, 0, lastCol, line);
    ++k;
  });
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
