#pragma once

// What the GUI tests of the file lists share: which files were opened, as
// the kernel tells it, and a path typed into a box.

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace ledgerdesk::testing {

inline QString CleanPath(const std::filesystem::path& path) {
  return QDir::cleanPath(QString::fromStdString(path.string()));
}

// The entries of a folder that were opened or read, by whoever, as the
// kernel tells them (inotify).
class EntriesOpened {
 public:
  explicit EntriesOpened(const std::filesystem::path& folder)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~EntriesOpened() {
    if (fd_ >= 0) ::close(fd_);
  }
  EntriesOpened(const EntriesOpened&) = delete;
  EntriesOpened& operator=(const EntriesOpened&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The names opened or read since the last call; the folder's own listing
  // is none of them.
  QStringList Names() {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) names << QString::fromLocal8Bit(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_;
};

// Types a text over what a box holds, as an input method commits it.
inline void TypeInto(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QInputMethodEvent typed;
  typed.setCommitString(text);
  QApplication::sendEvent(&box, &typed);
}

// The names a box's completer offers, each asked for its icon too, as the
// list of offers shows them: asking is what would open a file.
inline QStringList OfferedNames(const QCompleter& completer) {
  const QAbstractItemModel* offered = completer.completionModel();
  QStringList names;
  for (int row = 0; row < offered->rowCount(); ++row) {
    names << offered->index(row, 0).data().toString();
    offered->index(row, 0).data(Qt::DecorationRole);
  }
  return names;
}

}  // namespace ledgerdesk::testing
