/*
 * Keeps a grid's view state (fixed rows and columns, current cell and selection, column widths,
 * alignments and colours) over a CellTable that holds the text, either one the grid owns or one it
 * only points at. Construction shapes that state to the table and subscribes to its cell changes,
 * and the destructor drops the subscription. Changes flow from the table into CellsChanged, which
 * first fits the view state to any new shape, then passes the change to the grid's cell observers
 * and, for a whole-grid change, to its widget observers. setRows and setCols only change the
 * table.
 */
#include "controls/grid.h"

#include <algorithm>

#include "common/errors.h"

namespace ledgerdesk {
// Base classes are built first, so Widget takes a copy of name before the owned table's argument
// moves it; max keeps the table at least 1 by 1 even for a shape the check below refuses.
Grid::Grid(std::string name, int rows, int cols, int fixedRows, int fixedCols)
    : Widget(name),
      ownCells_(std::make_unique<CellTable>(std::move(name), std::max(rows, 1), std::max(cols, 1))),
      cells_(ownCells_.get()),
      subscription_(0),
      fixedRows_(fixedRows),
      fixedCols_(fixedCols) {
  // A throw here leaves ~Grid unrun, so the unsubscribe with the 0 subscription is never reached.
  if (rows < 1 || cols < 1) throw ProgrammingError("grid shape out of range");
  Shape();
}

Grid::Grid(std::string name, CellTable& cells, int fixedRows, int fixedCols)
    : Widget(std::move(name)),
      cells_(&cells),
      subscription_(0),
      fixedRows_(fixedRows),
      fixedCols_(fixedCols) {
  Shape();
}

Grid::~Grid() { cells_->UnsubscribeCells(subscription_); }

// Sets every column to the default width and General alignment and puts the current cell and
// selection just past the fixed ones, clamped into the table: 1 fixed row over a 1-row table gives
// row 0. Subscribing last means a throw above leaves no callback into this grid.
void Grid::Shape() {
  const int rows = cells_->Rows();
  const int cols = cells_->Cols();
  if (fixedRows_ < 0 || fixedCols_ < 0 || fixedRows_ > rows || fixedCols_ > cols) {
    throw ProgrammingError("grid shape out of range");
  }
  colWidths_.assign(static_cast<std::size_t>(cols), kDefaultColWidth);
  colAlignments_.assign(static_cast<std::size_t>(cols), ColumnAlignment::General);
  row_ = rowSel_ = std::min(fixedRows_, rows - 1);
  col_ = colSel_ = std::min(fixedCols_, cols - 1);
  // The callback captures this, so the destructor must unsubscribe before the grid is gone; the
  // deleted copy operations keep this from moving.
  subscription_ = cells_->SubscribeCells([this](int row, int col) { CellsChanged(row, col); });
}

void Grid::CheckRow(int row) const {
  if (row < 0 || row >= Rows()) {
    throw ProgrammingError(Name() + ": no row " + std::to_string(row));
  }
}

void Grid::CheckCol(int col) const {
  if (col < 0 || col >= Cols()) {
    throw ProgrammingError(Name() + ": no column " + std::to_string(col));
  }
}

// Row -1 is a whole-grid change. Widths of remaining columns are kept and new ones take the
// default; with 10 rows cut to 4, row 7 becomes 3 and a RowInSight of 7 is dropped.
void Grid::CellsChanged(int row, int col) {
  if (row < 0) {
    // The table may have another shape now: the display follows it before
    // anyone is told.
    const auto cols = static_cast<std::size_t>(Cols());
    colWidths_.resize(cols, kDefaultColWidth);
    colAlignments_.resize(cols, ColumnAlignment::General);
    row_ = std::min(row_, Rows() - 1);
    rowSel_ = std::min(rowSel_, Rows() - 1);
    col_ = std::min(col_, Cols() - 1);
    colSel_ = std::min(colSel_, Cols() - 1);
    frozenCols_ = std::min(frozenCols_, Cols());
    if (rowInSight_ >= Rows()) rowInSight_.reset();
  }
  // Cell observers hear every change; widget observers hear only a whole-grid one, after them.
  for (const auto& observer : cellObservers_) observer(row, col);
  if (row < 0) Changed();
}

void Grid::setRows(int rows) {
  // Fewer rows than header rows are refused; the grid's own state is fitted in CellsChanged, not
  // here.
  if (rows < 1 || rows < fixedRows_) throw ProgrammingError(Name() + ": row count out of range");
  cells_->setRows(rows);
}

void Grid::setCols(int cols) {
  if (cols < 1 || cols < fixedCols_) throw ProgrammingError(Name() + ": column count out of range");
  cells_->setCols(cols);
}

void Grid::setFrozenCols(int cols) {
  if (cols < 0 || cols > Cols()) throw ProgrammingError(Name() + ": frozen columns out of range");
  if (frozenCols_ == cols) return;
  frozenCols_ = cols;
  Changed();
}

// Also pulls the selection's end onto the row, so a selection is widened by calling setRowSel
// after setRow.
void Grid::setRow(int row) {
  CheckRow(row);
  row_ = rowSel_ = row;
}

// The row is remembered even with no observer, so a view made later can read RowInSight.
void Grid::ShowRow(int row) {
  CheckRow(row);
  rowInSight_ = row;
  for (const auto& observer : showRowObservers_) observer(row);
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

// Corners are sorted, so a selection made upward or leftward reads the same: Row 3, RowSel 1, Col
// 0, ColSel 1 gives rows 1 to 3 of columns 0 to 1, as "a\tb\rc\td\re\tf", with no CR after the
// last row.
std::string Grid::Clip() const {
  const int top = std::min(row_, rowSel_);
  const int bottom = std::max(row_, rowSel_);
  const int left = std::min(col_, colSel_);
  const int right = std::max(col_, colSel_);
  std::string clip;
  for (int r = top; r <= bottom; ++r) {
    if (r > top) clip.push_back('\r');
    for (int c = left; c <= right; ++c) {
      if (c > left) clip.push_back('\t');
      clip += TextMatrix(r, c);
    }
  }
  return clip;
}

// Each selected row takes the next CR-separated line and PasteRow splits it at TAB: "a\tb\rc" over
// rows 2 to 4 fills row 2 from "a\tb" and row 3 from "c", and the loop stops there, leaving row 4;
// lines past the bottom row are never read.
void Grid::setClip(std::string_view clip) {
  const int top = std::min(row_, rowSel_);
  const int bottom = std::max(row_, rowSel_);
  const int left = std::min(col_, colSel_);
  const int right = std::max(col_, colSel_);
  std::size_t lineStart = 0;
  for (int r = top; r <= bottom; ++r) {
    const std::size_t lineEnd = clip.find('\r', lineStart);
    cells_->PasteRow(r, left, right, clip.substr(lineStart, lineEnd == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : lineEnd - lineStart));
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
}

// Sorts from the first row below the headers, keyed on the selected columns from leftmost to
// rightmost, whichever way the selection runs.
void Grid::setSort(int order) {
  if (order != kSortGenericAscending) {
    throw ProgrammingError(Name() + ": unknown sort order " + std::to_string(order));
  }
  cells_->SortRows(fixedRows_, std::min(col_, colSel_), std::max(col_, colSel_));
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

// An unset colour differs from any rgb, so the first set notifies; setting the same value again is
// silent.
void Grid::SetColour(std::optional<unsigned>& colour, unsigned rgb) {
  if (colour == rgb) return;
  colour = rgb;
  Changed();
}

void Grid::setForeColor(unsigned rgb) { SetColour(foreColor_, rgb); }

void Grid::setBackColorFixed(unsigned rgb) { SetColour(backColorFixed_, rgb); }

void Grid::setBackColorSel(unsigned rgb) { SetColour(backColorSel_, rgb); }

void Grid::setForeColorSel(unsigned rgb) { SetColour(foreColorSel_, rgb); }

void Grid::setBackColorBkg(unsigned rgb) { SetColour(backColorBkg_, rgb); }

void Grid::setGridColor(unsigned rgb) { SetColour(gridColor_, rgb); }

void Grid::setGridColorFixed(unsigned rgb) { SetColour(gridColorFixed_, rgb); }

// Span entry i goes to grid column i; a span shorter than the grid leaves the later columns as
// they were. Each width and alignment set notifies widget observers.
void LayOutColumns(Grid& grid, std::span<const GridColumn> columns) {
  for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
    const GridColumn& column = columns[static_cast<std::size_t>(col)];
    grid.setTextMatrix(0, col, std::string(column.header));
    grid.setColAlignment(col, column.alignment);
    grid.setColWidth(col, column.width);
  }
}

}  // namespace ledgerdesk
