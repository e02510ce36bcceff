#include "qt/save_file_dialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>
#include <optional>

#include "app/screen.h"
#include "qt/file_types_by_name.h"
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

// The folder a save dialog shows for a path, as Qt's dialog takes it: the
// path itself when it is a folder, else the folder that holds it; none when
// that is gone.
QString FolderOf(const QString& start) {
  if (start.isEmpty()) return {};
  const QFileInfo path(start);
  const QFileInfo holder(path.absolutePath());
  if (!holder.isDir()) return {};
  return path.isDir() ? QDir::cleanPath(path.absoluteFilePath()) : holder.absoluteFilePath();
}

}  // namespace

SaveFileDialog* SaveFileDialog::Make(const QString& start) { return new SaveFileDialog(start); }

// Made in the folder of the first use, as Qt's dialog for it would be, so
// that its way back starts there. Only the folder: a file to choose makes
// Qt's dialog name it at once, before it has the icon provider.
SaveFileDialog::SaveFileDialog(const QString& start)
    : QFileDialog(nullptr, QString(), FolderOf(start)) {
  setOption(QFileDialog::DontUseNativeDialog);
  // Before the dialog's model names its first file: so far it named only
  // the folders on the way to where it starts.
  setIconProvider(&TypesByName());
  setAcceptMode(QFileDialog::AcceptSave);
  saveTitle_ = windowTitle();
  setFileMode(QFileDialog::AnyFile);
  setViewMode(QFileDialog::Detail);
  setLocale(Japanese());
  setProxyModel(new JapaneseFileColumns(this));
}

std::optional<QString> SaveFileDialog::Ask(QWidget* over, const QString& start,
                                           const std::string& filter, const QString& title,
                                           Options options) {
  // Over the calling screen while shown, as its child window; on its own
  // again afterwards, so that no window can take it down with itself. The
  // window still active may be the dialog itself, just closed.
  if (over == this || isAncestorOf(over)) over = nullptr;
  setParent(over, windowFlags());
  setWindowTitle(title.isEmpty() ? saveTitle_ : title);
  setOptions(options | QFileDialog::DontUseNativeDialog);
  Prepare(start, filter);
  std::optional<QString> chosen;
  if (exec() == QDialog::Accepted && !selectedFiles().isEmpty()) chosen = selectedFiles().front();
  KeepHistory();
  setParent(nullptr, windowFlags());
  return chosen;
}

void SaveFileDialog::Prepare(const QString& start, const std::string& filter) {
  // Where the folder of `start` is gone, the dialog stays where it was
  // left, as Qt's dialog goes to the last folder it visited.
  if (const QString folder = FolderOf(start); !folder.isEmpty()) setDirectory(folder);
  // Nothing typed or chosen yet, but the file of `start`.
  if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
  if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    list->selectionModel()->clear();
  }
  if (const QFileInfo path(start); !start.isEmpty() && !path.isDir()) selectFile(path.fileName());

  // The types last, as a new dialog took them: the first type chosen, and a
  // name of another type given its extension.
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

void SaveFileDialog::KeepHistory() {
  // As many folders as Qt's dialog reads back from its settings.
  constexpr qsizetype kFoldersKept = 5;
  QStringList folders = history();
  if (folders.size() > kFoldersKept) folders.remove(0, folders.size() - kFoldersKept);
  setHistory(folders);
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
