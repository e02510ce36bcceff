#pragma once

#include <QLabel>

namespace ledgerdesk::qt {

// A label whose text, when it wraps, goes on to its next line between
// phrases only (WrappedLines), never inside a word or a number, as Qt's own
// wrapping of Japanese would. Its text stays the caption as written.
class WrappedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The room the text has in a label of the given width (the whole label
  // with -1), and the lines it shows there.
  QRect TextRoom(int width = -1) const;
  QStringList Lines(int width) const;
  int WidestPhrase() const;
  int LineHeight() const;
};

}  // namespace ledgerdesk::qt
