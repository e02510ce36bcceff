#include "qt/file_types_by_name.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStyle>

namespace ledgerdesk::qt {
namespace {

// A file whose name Qt knows (*.txt) shows as Qt shows it; folders, the
// drive and what is not a file show as Qt's own provider shows them, which
// never reads them.
class FileTypesByName : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QMimeType type = TypeOf(info);
    QIcon themed = QIcon::fromTheme(type.iconName());
    if (themed.isNull()) themed = QIcon::fromTheme(type.genericIconName());
    if (!themed.isNull()) return themed;
    // Where the desktop's icons have none for the type, the style's, as
    // Qt's own provider shows every file there.
    QIcon& plain = info.isSymLink() ? fileLink_ : file_;
    if (plain.isNull()) {
      plain = QApplication::style()->standardIcon(info.isSymLink() ? QStyle::SP_FileLinkIcon
                                                                   : QStyle::SP_FileIcon);
    }
    return plain;
  }

  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType type = TypeOf(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
  }

 private:
  QMimeType TypeOf(const QFileInfo& info) const {
    return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }

  QMimeDatabase types_;
  mutable QIcon file_, fileLink_;
};

}  // namespace

QFileIconProvider& TypesByName() {
  static auto* const types = new FileTypesByName();
  return *types;
}

}  // namespace ledgerdesk::qt
