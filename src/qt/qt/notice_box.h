#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "controls/controls.h"

namespace ledgerdesk::qt {

// The view of a box of several lines. Its text wraps between phrases only
// (LineStarts), never inside a word or a number, as Qt's own wrapping of
// Japanese would: the box shows its lines parted by line separators of its
// own, which never reach the box's text. A line feed at the very end of the
// text opens no empty last line.
class NoticeBox : public QPlainTextEdit {
 public:
  explicit NoticeBox(TextBox& box);

  // The text as the box holds it: without the view's own line separators.
  QString Text() const;

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows the box's text wrapped to the width the box has now.
  void ShowWrapped();

  TextBox& box_;
  bool showing_ = false;
};

}  // namespace ledgerdesk::qt
