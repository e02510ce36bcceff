#include "qt/grid_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "qt/amount_width.h"
#include "qt/grid_model.h"
#include "qt/twips.h"

namespace ledgerdesk::qt {
namespace {

// The fixed row, shown as the view's header: its cells are parted by lines
// of the grid's colour for fixed cells, where the grid sets one, drawn over
// the style's own edges.
class FixedRowHeader : public QHeaderView {
 public:
  FixedRowHeader(const Grid& grid, QWidget* parent)
      : QHeaderView(Qt::Horizontal, parent), grid_(grid) {
    setSectionsClickable(true);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    if (!grid_.GridColorFixed()) return;
    QPainter painter(viewport());
    painter.setPen(QColor::fromRgb(QRgb(*grid_.GridColorFixed())));
    const int bottom = viewport()->height() - 1;
    painter.drawLine(0, bottom, viewport()->width() - 1, bottom);
    for (int section = 0; section < count(); ++section) {
      if (isSectionHidden(section)) continue;
      const int right = sectionViewportPosition(section) + sectionSize(section) - 1;
      painter.drawLine(right, 0, right, bottom);
    }
  }

 private:
  const Grid& grid_;
};

// Answers a tooltip event of a view of the grid's cells: the whole text of a
// cell its column cuts, nothing for one shown whole. True when answered.
bool HideTooltipOfWholeCell(const QTableView& view, const GridView& grid, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  const QModelIndex cell = view.indexAt(static_cast<QHelpEvent*>(event)->pos());
  if (cell.isValid() && grid.Cut(cell)) return false;
  QToolTip::hideText();
  event->ignore();
  return true;
}

// The grid's frozen columns: a second view of its cells laid over its left
// edge, scrolling up and down with it but never sideways. It takes no focus;
// a click selects in the grid, whose selection it shares. Its heading is
// lined as the grid's.
class FrozenColumns : public QTableView {
 public:
  FrozenColumns(GridView& grid, const Grid& cells) : QTableView(&grid), grid_(grid) {
    setHorizontalHeader(new FixedRowHeader(cells, this));
    setModel(grid.model());
    setSelectionModel(grid.selectionModel());
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.viewport()->stackUnder(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, grid.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
  }

 protected:
  bool viewportEvent(QEvent* event) override {
    return HideTooltipOfWholeCell(*this, grid_, event) || QTableView::viewportEvent(event);
  }

 private:
  GridView& grid_;
};

}  // namespace

GridView::GridView(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {
  setHorizontalHeader(new FixedRowHeader(grid, this));
  auto* model = new GridModel(grid, this);
  setModel(model);
  HideFixedRow();
  MeasureAll();
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    HideFixedRow();
    MeasureAll();
    ApplyWidths();
    KeepRowInSight();
  });
  grid.SubscribeShowRow([this](int) { KeepRowInSight(); });
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            MeasureCells(topLeft, bottomRight);
          });
  connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { ApplyWidths(); });
}

int GridView::TextMargin() const {
  return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

int GridView::CellExtra() const { return 2 * TextMargin() + (showGrid() ? 1 : 0); }

// A whole scan, after a load or a font change: each cell's width is summed
// from its characters, and only each column's widest is shaped exactly.
void GridView::MeasureAll() {
  const AmountWidths widths(font());
  widestAmount_.assign(static_cast<std::size_t>(grid_.Cols()), 0);
  for (int col = 0; col < grid_.Cols(); ++col) {
    const std::string* widest = nullptr;
    int widestEstimate = 0;
    for (int row = grid_.FixedRows(); row < grid_.Rows(); ++row) {
      const std::string& text = grid_.TextMatrix(row, col);
      if (text.empty() || !LooksLikeAmount(text)) continue;
      const int estimate = widths.Estimate(text);
      if (estimate > widestEstimate) {
        widestEstimate = estimate;
        widest = &text;
      }
    }
    if (widest) widestAmount_[static_cast<std::size_t>(col)] = widths.Exact(*widest);
  }
}

// One cell at a time, as a screen writes its figures: a column only grows
// until the next whole change.
void GridView::MeasureCells(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  if (static_cast<int>(widestAmount_.size()) != grid_.Cols()) return;
  const int lastRow = std::min(bottomRight.row(), grid_.Rows() - 1);
  const int lastCol = std::min(bottomRight.column(), grid_.Cols() - 1);
  std::optional<AmountWidths> widths;
  for (int col = std::max(topLeft.column(), 0); col <= lastCol; ++col) {
    int& widest = widestAmount_[static_cast<std::size_t>(col)];
    const int before = widest;
    for (int row = std::max(topLeft.row(), grid_.FixedRows()); row <= lastRow; ++row) {
      const std::string& text = grid_.TextMatrix(row, col);
      if (!LooksLikeAmount(text)) continue;
      if (!widths) widths.emplace(font());
      widest = std::max(widest, widths->Exact(text));
    }
    if (widest > before) ApplyWidth(col);
  }
}

void GridView::ApplyWidth(int col) {
  if (col >= grid_.Cols() || col >= model()->columnCount()) return;
  const int twips = grid_.ColWidth(col);
  setColumnHidden(col, twips == 0);
  if (twips == 0) return;
  // A heading is never cut either.
  int width = std::max(Pixels(twips), horizontalHeader()->sectionSizeHint(col));
  const std::size_t at = static_cast<std::size_t>(col);
  if (at < widestAmount_.size() && widestAmount_[at] > 0) {
    width = std::max(width, widestAmount_[at] + CellExtra());
  }
  setColumnWidth(col, width);
}

// Scrolls up or down just far enough, never sideways: the months or
// columns the user scrolled to stay.
void GridView::KeepRowInSight() {
  const std::optional<int> row = grid_.RowInSight();
  if (!row || *row >= model()->rowCount() || model()->columnCount() == 0) return;
  const int across = horizontalScrollBar()->value();
  scrollTo(model()->index(*row, 0), EnsureVisible);
  horizontalScrollBar()->setValue(across);
}

void GridView::ApplyWidths() {
  for (int col = 0; col < grid_.Cols(); ++col) ApplyWidth(col);
  FollowFrozen();
}

// The fixed row is shown as the view's heading; its own row is not shown a
// second time.
void GridView::HideFixedRow() {
  if (grid_.FixedRows() > 0 && grid_.Rows() > 0) setRowHidden(0, true);
}

void GridView::FollowFrozen() {
  // Qt lays the view out while it is still taking its model.
  const int frozen = model() != nullptr ? std::min(grid_.FrozenCols(), model()->columnCount()) : 0;
  if (frozen == 0) {
    if (frozen_ != nullptr) frozen_->hide();
    return;
  }
  if (frozen_ == nullptr) {
    frozen_ = new FrozenColumns(*this, grid_);
    // Sideways by the pixel, so that no column stays half under the frozen
    // ones.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  }
  frozen_->setFont(font());
  frozen_->setPalette(palette());
  frozen_->setShowGrid(showGrid());
  frozen_->setSelectionMode(selectionMode());
  frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  frozen_->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
  frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  int width = 0;
  for (int col = 0; col < model()->columnCount(); ++col) {
    const bool shown = col < frozen && !isColumnHidden(col);
    frozen_->setColumnHidden(col, !shown);
    if (!shown) continue;
    frozen_->setColumnWidth(col, columnWidth(col));
    width += columnWidth(col);
  }
  for (int row = 0; row < model()->rowCount(); ++row) {
    frozen_->setRowHidden(row, isRowHidden(row));
  }
  const int top = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
  frozen_->setGeometry(viewport()->x(), frameWidth(), width, viewport()->height() + top);
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  frozen_->show();
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  FollowFrozen();
}

// A cell of a frozen column is always in sight sideways; any other cell is
// brought out from under the frozen columns.
void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const int across = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (frozen_ == nullptr || !frozen_->isVisible() || !index.isValid()) return;
  if (index.column() < grid_.FrozenCols()) {
    horizontalScrollBar()->setValue(across);
    return;
  }
  const int hidden = frozen_->width() - visualRect(index).left();
  if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

bool GridView::Cut(const QModelIndex& cell) const {
  const QString text = cell.data().toString();
  if (text.isEmpty()) return false;
  const int room = visualRect(cell).width() - 2 * TextMargin();
  return QFontMetricsF(font()).horizontalAdvance(text) > room;
}

void GridView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureAll();
    ApplyWidths();
  }
}

// The tooltip is for a text its column cuts; one shown whole needs none.
bool GridView::viewportEvent(QEvent* event) {
  return HideTooltipOfWholeCell(*this, *this, event) || QTableView::viewportEvent(event);
}

}  // namespace ledgerdesk::qt
