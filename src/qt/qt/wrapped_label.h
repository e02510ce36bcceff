#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <map>

namespace ledgerdesk::qt {

// A label whose text, when it wraps, goes on to its next line between
// phrases only (WrappedLines), never inside a word or a number, where Qt's
// own wrapping of Japanese would part any two characters. Its text stays the
// caption as written.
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
  // The room the text has inside the label's frame and margins, and the
  // lines it shows in a room of the given width.
  QRect TextRoom() const;
  QStringList Lines(int width) const;
  int WidestPhrase() const;
  int LineHeight() const;

  // The lines already worked out for the text in the font, by width: a
  // layout asks for the height at the same few widths again and again, and
  // the paint for the lines at the width it gave, each a measure of every
  // phrase of the text.
  struct Wrapping {
    QString text;
    QFont font;
    std::map<int, QStringList> linesByWidth;
  };
  mutable Wrapping wrapping_;
};

}  // namespace ledgerdesk::qt
