#include "books/grid_file.h"

#include <cstdint>
#include <cstring>

#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

// Stops the grid's repainting for a bulk copy and turns it back on however
// the copy ends.
class RedrawOff {
 public:
  explicit RedrawOff(Grid& grid) : grid_(grid) { grid_.setRedraw(false); }
  ~RedrawOff() { grid_.setRedraw(true); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  Grid& grid_;
};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

void HomeCell(Grid& grid) {
  grid.setCol(0);
  if (grid.Rows() > 1) grid.setRow(1);
}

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

std::string GridFileText(const Grid& grid) {
  // Sized first, so a full book is built without copying it over again.
  std::size_t size = 0;
  for (int row = 1; row < grid.Rows(); ++row) {
    for (const std::string& cell : grid.RowCells(row)) size += cell.size() + 1;
    size += 1;
  }
  std::string text;
  text.reserve(size);
  for (int row = 1; row < grid.Rows(); ++row) {
    bool first = true;
    for (const std::string& cell : grid.RowCells(row)) {
      if (!first) text.push_back('\t');
      first = false;
      AppendStorableCell(text, cell);
    }
    text += "\r\n";
  }
  return text;
}

void SaveGridFile(Grid& grid, const std::filesystem::path& path) {
  RedrawOff quiet(grid);
  ReplaceTextFile(path, GridFileText(grid));
  HomeCell(grid);
}

GridFileLoad LoadGridFile(Grid& grid, const std::filesystem::path& path) {
  return PasteGridFileText(grid, ReadText(path));
}

GridFileLoad PasteGridFileText(Grid& grid, std::string_view text) {
  RedrawOff quiet(grid);
  grid.setCol(0);
  const int lastRow = grid.Rows() - 1;
  GridFileLoad found{.linesTaken = lastRow};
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
      if (line.find_first_not_of('\t') != std::string_view::npos) found.linesBeyondLastRow = true;
    } else {
      grid.setRow(k);
      grid.setColSel(grid.Cols() - 1);
      grid.setClip(line);
    }
    ++k;
  });
  HomeCell(grid);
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
