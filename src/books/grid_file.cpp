#include "books/grid_file.h"

#include "platform/code_page.h"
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

void HomeCell(Grid& grid) {
  grid.setCol(0);
  if (grid.Rows() > 1) grid.setRow(1);
}

void AppendStorableCell(std::string& out, const std::string& cell) {
  const std::size_t from = out.size();
  out += cell;
  for (std::size_t i = from; i < out.size(); ++i) {
    if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  }
}

bool HasLineOrCellBreak(const std::string& cell) {
  for (char c : cell) {
    if (c == '\t' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

std::string GridFileText(const Grid& grid) {
  std::string text;
  // Room for a journal line of typical length, so a full book is built
  // without copying it over again.
  text.reserve(static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Cols() + 2) * 8);
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      if (col > 0) text.push_back('\t');
      AppendStorableCell(text, grid.TextMatrix(row, col));
    }
    text += "\r\n";
  }
  return text;
}

void SaveGridFile(Grid& grid, const std::filesystem::path& path) {
  RedrawOff quiet(grid);
  // Converted cell by cell straight into the file's bytes: a full journal
  // is never held twice over in UTF-8 first.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Cols() + 2) * 8);
  std::string storable;
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      if (col > 0) bytes.push_back('\t');
      const std::string& cell = grid.TextMatrix(row, col);
      if (HasLineOrCellBreak(cell)) {
        storable.clear();
        AppendStorableCell(storable, cell);
        AppendCp932(bytes, storable);
      } else {
        AppendCp932(bytes, cell);
      }
    }
    bytes += "\r\n";
  }
  ReplaceFileBytes(path, bytes);
  HomeCell(grid);
}

void LoadGridFile(Grid& grid, const std::filesystem::path& path) {
  const std::string text = ReadText(path);
  RedrawOff quiet(grid);
  grid.setCol(0);
  const int lastRow = grid.Rows() - 1;
  int k = 1;
  ForEachLine(text, [&grid, &k, lastRow](std::string_view line) {
    if (k > lastRow) return;
    grid.setRow(k);
    grid.setColSel(grid.Cols() - 1);
    grid.setClip(line);
    ++k;
  });
  HomeCell(grid);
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
