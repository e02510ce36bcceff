/*
 * Shows a Grid as a Qt table model. It reads row and column counts, cell text, alignment and a
 * grey background for fixed cells from the grid, and turns the grid's cell notifications into
 * model signals.
 */
#include "qt/grid_model.h"

#include <QBrush>
#include <QColor>

namespace ledgerdesk::qt {
namespace {

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::LeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlignment::CenterCenter: return Qt::AlignCenter;
    case ColumnAlignment::RightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::General: break;
  }
  // General, and any value outside the enum, is shown left aligned.
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  grid_.SubscribeCells([this](int row, int col) {
    // A negative row makes every view reload the whole model. Any other row redraws only that one
    // cell.
    if (row < 0) {
      beginResetModel();
      endResetModel();
    } else {
      const QModelIndex cell = index(row, col);
      emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
  });
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.Rows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.Cols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // Indexes left over from before a reset may lie past the grid's current size, and these yield no
  // data.
  if (!index.isValid() || index.row() >= grid_.Rows() || index.column() >= grid_.Cols()) return {};
  const bool fixed = index.row() < grid_.FixedRows() || index.column() < grid_.FixedCols();
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(grid_.TextMatrix(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(fixed ? Qt::Alignment(Qt::AlignCenter)
                                       : AlignmentOf(grid_.ColAlignment(index.column())));
    case Qt::BackgroundRole:
      return fixed ? QVariant(QBrush(QColor(0xD4, 0xD0, 0xC8))) : QVariant();
    default:
      return {};
  }
}

}  // namespace ledgerdesk::qt
