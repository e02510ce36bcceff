#pragma once

#include <QTableView>
#include <vector>

#include "controls/grid.h"

namespace ledgerdesk::qt {

// The view of a grid's cells. A column is never narrower than the screen
// sets it, than its heading, or than the widest amount it holds in the font
// shown, so that no figure is ever cut as it never is on paper. A text that
// its column cuts shows whole in the cell's tooltip. The fixed row is the
// view's heading, which stays in sight while the rows scroll; the grid's
// frozen columns stay in sight while the others scroll sideways. The row
// the grid asks to be seen is brought into sight, and again after the whole
// grid changes.
class GridView : public QTableView {
 public:
  explicit GridView(Grid& grid, QWidget* parent = nullptr);

  // Sets every column's width anew, as after the screen changes one.
  void ApplyWidths();
  // Whether the cell's text is wider than the room its column gives it.
  bool Cut(const QModelIndex& cell) const;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;

 private:
  void HideFixedRow();
  // Lays the frozen columns over the grid's left edge, as wide and as tall
  // as they stand in the grid; none when the grid freezes no column.
  void FollowFrozen();
  void MeasureAll();
  void MeasureCells(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void ApplyWidth(int col);
  // Brings the row the grid asks to be seen into the view.
  void KeepRowInSight();
  // What a cell takes beside its text: the margins the style draws it
  // within, and the grid line.
  int TextMargin() const;
  int CellExtra() const;

  Grid& grid_;
  std::vector<int> widestAmount_;  // pixels of text, per column
  QTableView* frozen_ = nullptr;   // the frozen columns, over the grid's own
};

}  // namespace ledgerdesk::qt
