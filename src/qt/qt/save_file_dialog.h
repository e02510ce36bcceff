#pragma once

#include <QFileDialog>
#include <QString>
#include <optional>
#include <string>

namespace ledgerdesk::qt {

// The save dialog: Qt's own, never the machine's, so that it reads in
// Japanese whatever the machine's language is: dates and sizes as a
// Japanese machine writes them, columns wide enough for them, the file types
// as the screen words them ("テキスト(*.txt)"), and every box it opens (the
// question before an existing file is replaced among them) titled as every
// other box of the program, its lines parted between phrases.
//
// One dialog serves the whole run and is never destroyed: QFileDialog's
// destructor writes its folder, history and columns into the user's Qt
// settings (~/.config/QtProject.conf), and the program keeps no settings
// file. They stay in memory from one use to the next instead. It has no
// parent between uses, so no window takes it down with itself. It names the
// files it lists by their names alone, never opening them.
class SaveFileDialog : public QFileDialog {
 public:
  // The dialog of the run, first to be shown at `start` (as for Ask). The
  // caller keeps it to the end and never deletes it: its destructor is
  // private for that.
  static SaveFileDialog* Make(const QString& start);

  // Shows the dialog over `over` (none: on its own) and answers the path
  // chosen, or none on a cancel. `start` is the path chosen before, or the
  // folder to start in; `filter` is "description|pattern|..." pairs;
  // `title` the dialog's title, none for Qt's own of a save dialog;
  // `options` what this use adds to Qt's dialog (DontConfirmOverwrite: no
  // question before an existing file is named).
  std::optional<QString> Ask(QWidget* over, const QString& start, const std::string& filter,
                             const QString& title = {}, Options options = {});

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  explicit SaveFileDialog(const QString& start);
  ~SaveFileDialog() override = default;

  // Each use opens as a new dialog would: at `start`, with its file name,
  // if any, in the name box, on the first file type, at its first size.
  void Prepare(const QString& start, const std::string& filter);
  // What a new dialog would have read back from the settings the last one
  // wrote: the folders visited, the current one added.
  void KeepHistory();

  // The title Qt gives a save dialog, which a use without a title of its
  // own shows.
  QString saveTitle_;
};

}  // namespace ledgerdesk::qt
