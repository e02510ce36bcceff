#include "qt/save_file_dialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>

#include "app/screen.h"
#include "qt/message_box.h"

namespace ledgerdesk::qt {
namespace {

QLocale Japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kTimeColumn = 3;

// Qt's file list writes sizes and dates in the machine's own language: here
// they are written as a Japanese machine writes them.
class JapaneseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != kSizeColumn && index.column() != kTimeColumn)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex file = mapToSource(index);
    if (index.column() == kTimeColumn) {
      return Japanese().toString(files->lastModified(file), QLocale::ShortFormat);
    }
    if (files->isDir(file)) return QString();
    return Japanese().formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
  }
};

// A file type as the screen words it, and its patterns as Qt filters by
// them: "*.*" is every file, also one without a dot.
struct NamedFilter {
  QString shown;
  QString patterns;
};

QList<NamedFilter> NamedFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QList<NamedFilter> types;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    types.push_back({parts[i], patterns});
  }
  return types;
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& start, const std::string& filter)
    : QFileDialog(parent, QString(), start) {
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setViewMode(QFileDialog::Detail);
  setLocale(Japanese());
  setProxyModel(new JapaneseFileColumns(this));

  const QList<NamedFilter> types = NamedFilters(filter);
  QStringList filters;
  for (const NamedFilter& type : types) {
    filters << type.shown + QStringLiteral(" (") + type.patterns + QLatin1Char(')');
  }
  setNameFilters(filters);
  // Qt shows a filter with its patterns once more behind it; the list of
  // types shows each as the screen words it, and filters as before.
  if (auto* list = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      list != nullptr && list->count() == types.size()) {
    for (int i = 0; i < list->count(); ++i) list->setItemText(i, types[i].shown);
  }
  resize(820, 480);
}

void SaveFileDialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  // Each column as wide as its widest entry and its heading, in the font
  // shown; the name takes the rest.
  if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int col = 1; col < header->count(); ++col) {
      header->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    }
  }
}

bool SaveFileDialog::event(QEvent* event) {
  // Each box the dialog opens later (the question before an existing file
  // is replaced, a folder that cannot be found, a deletion) is watched.
  if (event->type() == QEvent::ChildAdded) {
    static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
  }
  return QFileDialog::event(event);
}

bool SaveFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      box->setWindowTitle(QString::fromUtf8(kProductTitle.data(),
                                            static_cast<qsizetype>(kProductTitle.size())));
      BreakBetweenPhrases(*box);
    }
  }
  return QFileDialog::eventFilter(watched, event);
}

}  // namespace ledgerdesk::qt
