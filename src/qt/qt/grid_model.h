#pragma once

#include <QAbstractTableModel>

#include "controls/grid.h"

namespace ledgerdesk::qt {

// Shows a Grid's cells to a QTableView without copying them; follows the
// grid's change notices. The first fixed row is also the horizontal header,
// so that a view can keep it in sight while the rows scroll.
class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(Grid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  Grid& grid_;
};

}  // namespace ledgerdesk::qt
