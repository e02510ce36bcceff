#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_table.h"
#include "platform/grid_columns.h"
#include "controls/widget.h"

namespace ledgerdesk {

// The grid sort order the screens use: ascending, cells compared as numbers
// when both read as numbers, otherwise as text, an empty cell before any value.
inline constexpr int kSortGenericAscending = 1;

// A table of text cells as a screen shows it: the cells themselves are a
// CellTable, which the grid owns or shows for its owner; the grid adds what
// only the screens and the front end touch: fixed header rows, a current
// cell and a selection that runs from (Row, Col) to (RowSel, ColSel), column
// widths, alignments and colours. A cell, row or column outside the grid is a
// ProgrammingError.
class Grid : public Widget {
 public:
  // Told which cell changed; row -1 means "the whole grid".
  using CellObserver = CellTable::CellObserver;

  // A grid with cells of its own.
  Grid(std::string name, int rows, int cols, int fixedRows = 1, int fixedCols = 0);
  // A grid that shows a table held elsewhere, which outlives the grid.
  Grid(std::string name, CellTable& cells, int fixedRows = 1, int fixedCols = 0);
  ~Grid() override;

  // The cells, for the code that reads or writes them without showing them.
  CellTable& Cells() { return *cells_; }
  const CellTable& Cells() const { return *cells_; }

  int Rows() const { return cells_->Rows(); }
  void setRows(int rows);  // keeps the cells of the rows that remain
  int Cols() const { return cells_->Cols(); }
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  // The leading columns that stay in sight while the others scroll sideways,
  // as a table's codes and names beside its months. Unlike fixed columns
  // they hold ordinary cells: only the view keeps them still.
  int FrozenCols() const { return frozenCols_; }
  void setFrozenCols(int cols);  // ProgrammingError outside 0 .. Cols()

  const std::string& TextMatrix(int row, int col) const { return cells_->TextMatrix(row, col); }
  // The Cols() cells of a row, column 0 first, for code that stores rows whole.
  std::span<const std::string> RowCells(int row) const { return cells_->RowCells(row); }
  void setTextMatrix(int row, int col, std::string text) {
    cells_->setTextMatrix(row, col, std::move(text));
  }

  // Setting Row (Col) also makes it the selection's end row (column).
  int Row() const { return row_; }
  void setRow(int row);
  int Col() const { return col_; }
  void setCol(int col);
  int RowSel() const { return rowSel_; }
  void setRowSel(int row);
  int ColSel() const { return colSel_; }
  void setColSel(int col);

  // The selected cells, joined by TAB within a row and CR between rows.
  std::string Clip() const;
  // Pastes a clip text over the selection from its top left cell: cells are
  // split at TAB (an empty last cell is a cell), rows at CR; cells beyond the
  // selection are dropped, selected cells that the text does not reach keep
  // their text.
  void setClip(std::string_view clip);

  // Empties every cell, the header rows included.
  void Clear() { cells_->Clear(); }

  // Sorts every row below the header rows, comparing the columns from Col to
  // ColSel in order. Only kSortGenericAscending is known.
  void setSort(int order);

  int ColWidth(int col) const;  // twips; 0 hides the column
  void setColWidth(int col, int twips);
  ColumnAlignment ColAlignment(int col) const;
  void setColAlignment(int col, ColumnAlignment alignment);

  // Colours as 0xRRGGBB, none for the view's own. The ordinary cells take the
  // widget's BackColor and ForeColor; the fixed rows and columns, the selected
  // cells and the empty area beyond the last cell have their own.
  std::optional<unsigned> ForeColor() const { return foreColor_; }
  void setForeColor(unsigned rgb);
  std::optional<unsigned> BackColorFixed() const { return backColorFixed_; }
  void setBackColorFixed(unsigned rgb);
  std::optional<unsigned> ForeColorFixed() const { return foreColorFixed_; }
  std::optional<unsigned> BackColorSel() const { return backColorSel_; }
  void setBackColorSel(unsigned rgb);
  std::optional<unsigned> ForeColorSel() const { return foreColorSel_; }
  void setForeColorSel(unsigned rgb);
  std::optional<unsigned> BackColorBkg() const { return backColorBkg_; }
  void setBackColorBkg(unsigned rgb);
  // The lines between the ordinary cells and between the fixed cells.
  std::optional<unsigned> GridColor() const { return gridColor_; }
  void setGridColor(unsigned rgb);
  std::optional<unsigned> GridColorFixed() const { return gridColorFixed_; }
  void setGridColorFixed(unsigned rgb);

  void SubscribeCells(CellObserver observer) { cellObservers_.push_back(std::move(observer)); }

  // Asks the views to bring a row into sight, as a screen does for the line
  // it has just written or read back; a view keeps it in sight when the
  // whole grid changes after. Neither the cells nor the current cell nor the
  // selection change. RowInSight is the row last asked for, none before.
  void ShowRow(int row);
  std::optional<int> RowInSight() const { return rowInSight_; }
  using RowObserver = std::function<void(int row)>;
  void SubscribeShowRow(RowObserver observer) { showRowObservers_.push_back(std::move(observer)); }

  // The cells' revision (CellTable::Revision).
  std::uint64_t Revision() const { return cells_->Revision(); }

 private:
  void Shape();
  void CheckRow(int row) const;
  void CheckCol(int col) const;
  void CellsChanged(int row, int col);
  void SetColour(std::optional<unsigned>& colour, unsigned rgb);

  std::unique_ptr<CellTable> ownCells_;
  CellTable* cells_;
  int subscription_;
  int fixedRows_;
  int fixedCols_;
  int frozenCols_ = 0;
  std::vector<int> colWidths_;
  std::vector<ColumnAlignment> colAlignments_;
  int row_ = 0;
  int col_ = 0;
  int rowSel_ = 0;
  int colSel_ = 0;
  std::optional<unsigned> foreColor_;
  std::optional<unsigned> backColorFixed_;
  std::optional<unsigned> foreColorFixed_;
  std::optional<unsigned> backColorSel_;
  std::optional<unsigned> foreColorSel_;
  std::optional<unsigned> backColorBkg_;
  std::optional<unsigned> gridColor_;
  std::optional<unsigned> gridColorFixed_;
  std::vector<CellObserver> cellObservers_;
  std::optional<int> rowInSight_;
  std::vector<RowObserver> showRowObservers_;
};

// Writes each column's header into row 0 and sets its width and alignment:
// what a screen's load handler does to its grid.
void LayOutColumns(Grid& grid, std::span<const GridColumn> columns);

}  // namespace ledgerdesk
