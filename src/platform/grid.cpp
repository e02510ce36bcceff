/*
 * Implements the text grid: cells live in one row-major vector of strings, with per-column widths
 * and alignments beside it. Cell and shape changes go through CellChanged or WholeGridChanged,
 * which take a revision from a counter shared by all grids and, unless Redraw is off, tell the
 * cell observers; whole-grid changes, like the width, alignment and colour setters, also call the
 * widget's Changed, while single cells do not. Clip, setClip and setSort work on the rectangle
 * between the current cell and the selection end.
 */
#include "platform/grid.h"

#include <algorithm>
#include <optional>

#include "common/errors.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

constexpr int kDefaultColWidth = 960;
constexpr std::size_t kPlainDigitsReadAtOnce = 15;

}  // namespace

// For example "00123" and "123" both become the number 123 and compare equal; sixteen digits or
// any non-digit go to TryToDouble, and what that rejects becomes text that views the cell's own
// string.
GridSortKey GridSortKeyOf(const std::string& cell) {
  if (cell.empty()) return {0, 0.0, {}};
  // Dates and entry numbers are digits alone: a value read at once, exact
  // in a double up to fifteen digits.
  if (cell.size() <= kPlainDigitsReadAtOnce &&
      std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::int64_t value = 0;
    for (const char c : cell) value = value * 10 + (c - '0');
    return {1, static_cast<double>(value), {}};
  }
  if (auto number = TryToDouble(cell)) return {1, *number, {}};
  return {2, 0.0, cell};
}

int CompareGridSortKeys(const GridSortKey& a, const GridSortKey& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == 1) return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
  if (a.kind == 2) return a.text.compare(b.text);
  return 0;
}

// The current cell starts on the first non-fixed row and column, or on the last one when all are
// fixed: 3 rows with 3 fixed give row 2.
Grid::Grid(std::string name, int rows, int cols, int fixedRows, int fixedCols)
    : Widget(std::move(name)),
      rows_(rows),
      cols_(cols),
      fixedRows_(fixedRows),
      fixedCols_(fixedCols),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)),
      colWidths_(static_cast<std::size_t>(cols), kDefaultColWidth),
      colAlignments_(static_cast<std::size_t>(cols), ColumnAlignment::General),
      row_(std::min(fixedRows, rows - 1)),
      col_(std::min(fixedCols, cols - 1)),
      rowSel_(row_),
      colSel_(col_) {
  if (rows < 1 || cols < 1 || fixedRows < 0 || fixedCols < 0 || fixedRows > rows ||
      fixedCols > cols) {
    throw ProgrammingError("grid shape out of range");
  }
}

void Grid::CheckRow(int row) const {
  if (row < 0 || row >= rows_) {
    throw ProgrammingError(Name() + ": no row " + std::to_string(row));
  }
}

void Grid::CheckCol(int col) const {
  if (col < 0 || col >= cols_) {
    throw ProgrammingError(Name() + ": no column " + std::to_string(col));
  }
}

std::size_t Grid::Index(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(col);
}

std::uint64_t Grid::NextRevision() {
  // One counter for all grids, so no two grids, nor two states of one grid, share a revision.
  static std::uint64_t last = 0;
  return ++last;
}

void Grid::CellChanged(int row, int col) {
  // The revision moves even while Redraw is off, so readers still see that what they derived is
  // stale.
  revision_ = NextRevision();
  if (!redraw_) return;
  for (const auto& observer : cellObservers_) observer(row, col);
}

void Grid::WholeGridChanged() {
  revision_ = NextRevision();
  if (!redraw_) return;
  for (const auto& observer : cellObservers_) observer(-1, -1);
  Changed();
}

void Grid::setRows(int rows) {
  if (rows < 1 || rows < fixedRows_) throw ProgrammingError(Name() + ": row count out of range");
  // Row-major storage keeps the first rows in place when shrinking and appends empty rows when
  // growing, so no cell moves.
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
  rows_ = rows;
  row_ = std::min(row_, rows_ - 1);
  rowSel_ = std::min(rowSel_, rows_ - 1);
  WholeGridChanged();
}

void Grid::setCols(int cols) {
  if (cols < 1 || cols < fixedCols_) throw ProgrammingError(Name() + ": column count out of range");
  std::vector<std::string> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
  const int keep = std::min(cols, cols_);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < keep; ++c) {
      // Index still uses the old cols_ stride here, so cols_ is updated only after the copy; going
      // from 3 columns to 2 moves cell (1, 0) from index 3 to index 2.
      cells[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[Index(r, c)]);
    }
  }
  cells_ = std::move(cells);
  cols_ = cols;
  colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
  colAlignments_.resize(static_cast<std::size_t>(cols), ColumnAlignment::General);
  col_ = std::min(col_, cols_ - 1);
  colSel_ = std::min(colSel_, cols_ - 1);
  WholeGridChanged();
}

const std::string& Grid::TextMatrix(int row, int col) const { return cells_[Index(row, col)]; }

std::span<const std::string> Grid::RowCells(int row) const {
  CheckRow(row);
  return std::span<const std::string>(cells_).subspan(static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_),
                                                      static_cast<std::size_t>(cols_));
}

void Grid::setTextMatrix(int row, int col, std::string text) {
  auto& cell = cells_[Index(row, col)];
  if (cell == text) return;
  cell = std::move(text);
  CellChanged(row, col);
}

void Grid::setRow(int row) {
  CheckRow(row);
  row_ = rowSel_ = row;
}

void Grid::setCol(int col) {
  CheckCol(col);
  col_ = colSel_ = col;
}

void Grid::setRowSel(int row) {
  CheckRow(row);
  rowSel_ = row;
}

void Grid::setColSel(int col) {
  CheckCol(col);
  colSel_ = col;
}

std::string Grid::Clip() const {
  // Ends are normalized, so a selection dragged upward or leftward gives the same rectangle: Row 3
  // with RowSel 1 covers rows 1 to 3.
  const int top = std::min(row_, rowSel_);
  const int bottom = std::max(row_, rowSel_);
  const int left = std::min(col_, colSel_);
  const int right = std::max(col_, colSel_);
  std::string clip;
  for (int r = top; r <= bottom; ++r) {
    // Separators go only between rows and cells: a 2 by 2 selection of a, b, c, d gives
    // "a\tb\rc\td".
    if (r > top) clip.push_back('\r');
    for (int c = left; c <= right; ++c) {
      if (c > left) clip.push_back('\t');
      clip += cells_[Index(r, c)];
    }
  }
  return clip;
}

void Grid::setClip(std::string_view clip) {
  const int top = std::min(row_, rowSel_);
  const int bottom = std::max(row_, rowSel_);
  const int left = std::min(col_, colSel_);
  const int right = std::max(col_, colSel_);
  int r = top;
  std::size_t lineStart = 0;
  while (r <= bottom) {
    std::size_t lineEnd = clip.find('\r', lineStart);
    const std::string_view line =
        clip.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos
                                                                 : lineEnd - lineStart);
    int c = left;
    std::size_t cellStart = 0;
    while (c <= right) {
      const std::size_t tab = line.find('\t', cellStart);
      const std::string_view cell = line.substr(
          cellStart, tab == std::string_view::npos ? std::string_view::npos : tab - cellStart);
      // Assigned in place: a reload of an unchanged file allocates nothing.
      auto& stored = cells_[Index(r, c)];
      // Each cell that really changes reports itself, so a paste sends one notification per
      // changed cell while Redraw is on.
      if (stored != cell) {
        stored.assign(cell);
        CellChanged(r, c);
      }
      ++c;
      // The line ran out before the right edge, so the row's remaining cells keep their text:
      // "a\t" over three columns sets a and an empty second cell only.
      if (tab == std::string_view::npos) break;
      cellStart = tab + 1;
    }
    ++r;
    // A text ending in CR still yields one more, empty line, which empties the first selected cell
    // of the next row if the selection reaches it.
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
}

void Grid::Clear() {
  // Header rows are emptied too, and observers hear of a whole-grid change even if every cell was
  // already empty.
  for (auto& cell : cells_) cell.clear();
  WholeGridChanged();
}

void Grid::setSort(int order) {
  if (order != kSortGenericAscending) {
    throw ProgrammingError(Name() + ": unknown sort order " + std::to_string(order));
  }
  const int left = std::min(col_, colSel_);
  const int right = std::max(col_, colSel_);
  const int first = fixedRows_;
  const int count = rows_ - first;
  if (count < 2) return;

  // Sort row numbers on precomputed keys, then move the rows once.
  const int keyCols = right - left + 1;
  std::vector<GridSortKey> keys(static_cast<std::size_t>(count) * keyCols);
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < keyCols; ++k) {
      // The keys view strings in cells_, so all are built before any cell is moved and none is
      // used after.
      keys[static_cast<std::size_t>(i) * keyCols + k] =
          GridSortKeyOf(cells_[Index(first + i, left + k)]);
    }
  }
  std::vector<int> rowOrder(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rowOrder[i] = i;
  // Stable, so rows whose key cells all compare equal keep their order; keys "", "10", "9", "abc"
  // sort as "", "9", "10", "abc".
  std::stable_sort(rowOrder.begin(), rowOrder.end(), [&](int a, int b) {
    for (int k = 0; k < keyCols; ++k) {
      const int cmp = CompareGridSortKeys(keys[static_cast<std::size_t>(a) * keyCols + k],
                                          keys[static_cast<std::size_t>(b) * keyCols + k]);
      if (cmp != 0) return cmp < 0;
    }
    return false;
  });
  std::vector<std::string> sorted(static_cast<std::size_t>(count) * cols_);
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < cols_; ++c) {
      // Whole rows move, every column and not just the key ones; rowOrder[i] names the old row
      // that lands at position i.
      sorted[static_cast<std::size_t>(i) * cols_ + c] = std::move(cells_[Index(first + rowOrder[i], c)]);
    }
  }
  std::move(sorted.begin(), sorted.end(),
            cells_.begin() + static_cast<std::ptrdiff_t>(first) * cols_);
  WholeGridChanged();
}

void Grid::setRedraw(bool redraw) {
  if (redraw_ == redraw) return;
  redraw_ = redraw;
  // Turning redraw off notifies nothing; turning it on reports one whole-grid change covering
  // everything that was held back.
  if (redraw_) WholeGridChanged();
}

int Grid::ColWidth(int col) const {
  CheckCol(col);
  return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
  CheckCol(col);
  colWidths_[static_cast<std::size_t>(col)] = twips;
  Changed();
}

ColumnAlignment Grid::ColAlignment(int col) const {
  CheckCol(col);
  return colAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, ColumnAlignment alignment) {
  CheckCol(col);
  colAlignments_[static_cast<std::size_t>(col)] = alignment;
  Changed();
}

void Grid::setForeColor(unsigned rgb) {
  // An empty optional never equals rgb, so the first setting always notifies; these setters cannot
  // return a colour to none.
  if (foreColor_ == rgb) return;
  foreColor_ = rgb;
  Changed();
}

void Grid::setBackColorFixed(unsigned rgb) {
  if (backColorFixed_ == rgb) return;
  backColorFixed_ = rgb;
  Changed();
}

void Grid::setBackColorSel(unsigned rgb) {
  if (backColorSel_ == rgb) return;
  backColorSel_ = rgb;
  Changed();
}

void Grid::setForeColorSel(unsigned rgb) {
  if (foreColorSel_ == rgb) return;
  foreColorSel_ = rgb;
  Changed();
}

void Grid::setBackColorBkg(unsigned rgb) {
  if (backColorBkg_ == rgb) return;
  backColorBkg_ = rgb;
  Changed();
}

}  // namespace ledgerdesk
