#include "qt/wrapped_label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/line_breaks.h"
#include "qt/wrapped_text.h"

namespace ledgerdesk::qt {
namespace {

constexpr std::size_t kWidthsKept = 8;

}  // namespace

QRect WrappedLabel::TextRoom() const {
  const int m = margin();
  return contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

QStringList WrappedLabel::Lines(int width) const {
  if (wrapping_.text != text() || wrapping_.font != font()) wrapping_ = {text(), font(), {}};
  const auto known = wrapping_.linesByWidth.find(width);
  if (known != wrapping_.linesByWidth.end()) return known->second;
  const QStringList lines = WrappedLines(text(), QFontMetricsF(font()), width);
  // A window dragged wider and narrower asks at ever new widths.
  if (wrapping_.linesByWidth.size() >= kWidthsKept) wrapping_.linesByWidth.clear();
  wrapping_.linesByWidth.emplace(width, lines);
  return lines;
}

// A line's height in whole pixels, rounded up, so that the lines of a text
// take no more room drawn than measured.
int WrappedLabel::LineHeight() const {
  return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
}

int WrappedLabel::WidestPhrase() const {
  const QFontMetricsF metrics(font());
  qreal widest = 0;
  for (const std::string& phrase : PhrasesOf(text().toStdString())) {
    widest = std::max(widest, metrics.horizontalAdvance(ShownLine(QString::fromStdString(phrase))));
  }
  return static_cast<int>(std::ceil(widest));
}

bool WrappedLabel::hasHeightForWidth() const { return wordWrap() || QLabel::hasHeightForWidth(); }

int WrappedLabel::heightForWidth(int width) const {
  if (!wordWrap()) return QLabel::heightForWidth(width);
  const int frame = this->width() - contentsRect().width();
  const int lines = static_cast<int>(Lines(width - frame - 2 * margin()).size());
  return std::max(lines, 1) * LineHeight() + (height() - contentsRect().height()) + 2 * margin();
}

QSize WrappedLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  if (!wordWrap()) return size;
  size.setWidth(std::max(size.width(), minimumSizeHint().width()));
  size.setHeight(heightForWidth(size.width()));
  return size;
}

// As narrow as its widest phrase and as low as one line, as Qt's own label
// is: a layout asks for the height at the width it gives.
QSize WrappedLabel::minimumSizeHint() const {
  if (!wordWrap()) return QLabel::minimumSizeHint();
  const int across = (width() - contentsRect().width()) + 2 * margin();
  const int down = (height() - contentsRect().height()) + 2 * margin();
  return {WidestPhrase() + across, LineHeight() + down};
}

void WrappedLabel::paintEvent(QPaintEvent* event) {
  if (!wordWrap()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = TextRoom();
  const QStringList lines = Lines(room.width());
  const int lineHeight = LineHeight();
  const int block = static_cast<int>(lines.size()) * lineHeight;
  int top = room.top();
  if (alignment() & Qt::AlignVCenter) top += (room.height() - block) / 2;
  if (alignment() & Qt::AlignBottom) top += room.height() - block;
  const Qt::Alignment across = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
  for (const QString& line : lines) {
    style()->drawItemText(&painter, QRect(room.left(), top, room.width(), lineHeight),
                          static_cast<int>(across), palette(), isEnabled(), line,
                          foregroundRole());
    top += lineHeight;
  }
}

}  // namespace ledgerdesk::qt
