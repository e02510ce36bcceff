#pragma once

#include <QFileDialog>
#include <QString>
#include <string>

namespace ledgerdesk::qt {

// The save dialog: Qt's own, never the machine's, so that it reads in
// Japanese whatever the machine's language is: dates and sizes as a
// Japanese machine writes them, columns wide enough for them, the file types
// as the screen words them ("テキスト(*.txt)"), and every box it opens (the
// question before an existing file is replaced among them) titled as every
// other box of the program, its lines parted between phrases.
class SaveFileDialog : public QFileDialog {
 public:
  // `filter` is "description|pattern|..." pairs.
  SaveFileDialog(QWidget* parent, const QString& start, const std::string& filter);

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace ledgerdesk::qt
