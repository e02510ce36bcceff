/*
 * Adapts a Grid to Qt's table model, reading counts, texts, alignments and colours from the grid
 * on every request rather than storing them. The grid's cell notices become either a full model
 * reset, when the row is below zero, or a change signal for one cell, with row 0 also refreshing
 * the horizontal header. Fixed cells are centred and fall back to a grey background, while the
 * other cells align as their column says, or by whether their text reads as a number.
 */
#include "qt/grid_model.h"

#include <QBrush>
#include <QColor>
#include <optional>

#include "common/number_text.h"

namespace ledgerdesk::qt {
namespace {

// General alignment puts a cell that reads as a number on the right, so that
// amounts line up by their last digit, and a text on the left.
Qt::Alignment AlignmentOf(ColumnAlignment alignment, const std::string& text) {
  switch (alignment) {
    case ColumnAlignment::LeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlignment::CenterCenter: return Qt::AlignCenter;
    case ColumnAlignment::RightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::General: break;
  }
  // General alignment: right when IsNumber accepts the text, left otherwise.
  return (IsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The grey of a fixed cell that has no colour of its own.
constexpr unsigned kFixedGrey = 0xD4D0C8;

// QColor::fromRgb ignores the alpha byte, so a 0xRRGGBB value gives an opaque colour.
QColor RgbColour(unsigned rgb) { return QColor::fromRgb(QRgb(rgb)); }

QVariant ColourOrNone(std::optional<unsigned> rgb) {
  // An empty QVariant leaves the view to its palette when the grid sets no colour.
  return rgb ? QVariant(QBrush(RgbColour(*rgb))) : QVariant();
}

}  // namespace

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  grid_.SubscribeCells([this](int row, int col) {
    // A row below zero stands for a change to the whole grid; the reset makes views ask for counts
    // and every cell again.
    if (row < 0) {
      beginResetModel();
      endResetModel();
    } else {
      const QModelIndex cell = index(row, col);
      // Alignment is named too, because a General column's alignment follows the cell's text.
      emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::TextAlignmentRole});
      if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
    }
  });
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no index has children.
  return parent.isValid() ? 0 : grid_.Rows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.Cols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // An index beyond the grid's current size yields nothing rather than reading outside it.
  if (!index.isValid() || index.row() >= grid_.Rows() || index.column() >= grid_.Cols()) return {};
  // A cell is fixed when it lies in any fixed row or any fixed column.
  const bool fixed = index.row() < grid_.FixedRows() || index.column() < grid_.FixedCols();
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(grid_.TextMatrix(index.row(), index.column()));
    case Qt::ToolTipRole: {
      // The whole text, for a name or description its column cuts; the view
      // shows it only then.
      const std::string& text = grid_.TextMatrix(index.row(), index.column());
      return text.empty() ? QVariant() : QVariant(QString::fromStdString(text));
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          fixed ? Qt::Alignment(Qt::AlignCenter)
                : AlignmentOf(grid_.ColAlignment(index.column()),
                              grid_.TextMatrix(index.row(), index.column())));
    case Qt::BackgroundRole:
      // Only fixed cells have a fallback colour; ordinary cells without one take the view's.
      if (fixed) return QBrush(RgbColour(grid_.BackColorFixed().value_or(kFixedGrey)));
      return ColourOrNone(grid_.BackColor());
    case Qt::ForegroundRole:
      return ColourOrNone(fixed ? grid_.ForeColorFixed() : grid_.ForeColor());
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row 0 serves as the header only for in-range horizontal sections of a grid with a fixed row;
  // anything else gets Qt's default header.
  if (orientation != Qt::Horizontal || section < 0 || section >= grid_.Cols() ||
      grid_.FixedRows() == 0) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(grid_.TextMatrix(0, section));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
      // Unlike fixed cells in data, the header has no grey fallback, so an unset colour leaves it
      // to the header's own style.
      return ColourOrNone(grid_.BackColorFixed());
    case Qt::ForegroundRole:
      return ColourOrNone(grid_.ForeColorFixed());
    default:
      return QAbstractTableModel::headerData(section, orientation, role);
  }
}

}  // namespace ledgerdesk::qt
