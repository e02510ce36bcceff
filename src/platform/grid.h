#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widget.h"

namespace ledgerdesk {

enum class ColumnAlignment { General, LeftCenter, CenterCenter, RightCenter };

// The grid sort order the screens use: ascending, cells compared as numbers
// when both read as numbers, otherwise as text, an empty cell before any value.
inline constexpr int kSortGenericAscending = 1;

// One cell as the generic sort sees it, for code that orders rows of cells
// the way the grid does without building a grid. It refers to the cell's
// text, which must outlive it.
struct GridSortKey {
  int kind;  // 0 empty, 1 number, 2 text
  double number;
  std::string_view text;
};
GridSortKey GridSortKeyOf(const std::string& cell);
// A strict weak order: empty cells, then numbers by value, then texts.
int CompareGridSortKeys(const GridSortKey& a, const GridSortKey& b);

// A table of text cells with fixed header rows, a current cell and a selection
// that runs from (Row, Col) to (RowSel, ColSel). Every cell is text; a cell,
// row or column outside the grid is a ProgrammingError.
class Grid : public Widget {
 public:
  // Told which cell changed; row -1 means "the whole grid".
  using CellObserver = std::function<void(int row, int col)>;

  Grid(std::string name, int rows, int cols, int fixedRows = 1, int fixedCols = 0);

  int Rows() const { return rows_; }
  void setRows(int rows);  // keeps the cells of the rows that remain
  int Cols() const { return cols_; }
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }

  const std::string& TextMatrix(int row, int col) const;
  // The Cols() cells of a row, column 0 first, for code that stores rows whole.
  std::span<const std::string> RowCells(int row) const;
  void setTextMatrix(int row, int col, std::string text);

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
  void Clear();

  // Sorts every row below the header rows, comparing the columns from Col to
  // ColSel in order. Only kSortGenericAscending is known.
  void setSort(int order);

  // While Redraw is false the grid tells its observers nothing; setting it back
  // to true tells them the whole grid changed. Bulk loads and saves use it.
  bool Redraw() const { return redraw_; }
  void setRedraw(bool redraw);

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

  void SubscribeCells(CellObserver observer) { cellObservers_.push_back(std::move(observer)); }

  // A number that changes whenever a cell, the row count or the column count
  // changes, and that no other grid ever had: what a reader derives from the
  // cells stays good for as long as the number stays the same.
  std::uint64_t Revision() const { return revision_; }

 private:
  static std::uint64_t NextRevision();
  std::size_t Index(int row, int col) const;
  void CheckRow(int row) const;
  void CheckCol(int col) const;
  void CellChanged(int row, int col);
  void WholeGridChanged();

  int rows_;
  int cols_;
  int fixedRows_;
  int fixedCols_;
  std::vector<std::string> cells_;
  std::vector<int> colWidths_;
  std::vector<ColumnAlignment> colAlignments_;
  int row_;
  int col_;
  int rowSel_;
  int colSel_;
  bool redraw_ = true;
  std::optional<unsigned> foreColor_;
  std::optional<unsigned> backColorFixed_;
  std::optional<unsigned> foreColorFixed_;
  std::optional<unsigned> backColorSel_;
  std::optional<unsigned> foreColorSel_;
  std::optional<unsigned> backColorBkg_;
  std::vector<CellObserver> cellObservers_;
  std::uint64_t revision_ = NextRevision();
};

}  // namespace ledgerdesk
