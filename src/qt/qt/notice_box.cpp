#include "qt/notice_box.h"

#include <QEvent>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "qt/wrapped_text.h"

namespace ledgerdesk::qt {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Texts compared as the box shows them: its line ends are line feeds, and
// one at the very end shows nothing.
QString Comparable(QString text) {
  text.remove(u'\r');
  while (text.endsWith(u'\n')) text.chop(1);
  return text;
}

}  // namespace

NoticeBox::NoticeBox(TextBox& box) : box_(box) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // The box wraps its own lines to its width: it never scrolls sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // In a page of rows its height is its text's.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto apply = [this] {
    if (Comparable(Text()) != Comparable(Q(box_.Text()))) ShowWrapped();
    setReadOnly(box_.Locked());
  };
  apply();
  box.Subscribe(apply);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) box_.setText(Text().toStdString());
  });
}

// In a page of rows: as wide as its longest line, but no wider than reads
// well, and as tall as its lines at that width.
QSize NoticeBox::sizeHint() const {
  constexpr qreal kReadableWidth = 600;
  const QFontMetricsF metrics(font());
  const QString text = Comparable(Q(box_.Text()));
  qreal widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(ShownLine(line)));
  }
  const qreal width = std::min(widest, kReadableWidth);
  const qsizetype lines = std::max<qsizetype>(WrappedLines(text, metrics, width).size(), 1);
  const int chrome = 2 * (frameWidth() + static_cast<int>(std::ceil(document()->documentMargin())));
  return {static_cast<int>(std::ceil(width)) + chrome + cursorWidth(),
          static_cast<int>(lines) * static_cast<int>(std::ceil(metrics.lineSpacing())) + chrome};
}

QString NoticeBox::Text() const {
  QString text = document()->toRawText();
  text.remove(QChar::LineSeparator);
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

void NoticeBox::ShowWrapped() {
  const QString text = Comparable(Q(box_.Text()));
  // The width the box gives its text without a scroll bar, so that one shown
  // for a moment never narrows the lines for good.
  const qreal width =
      contentsRect().width() - 2 * document()->documentMargin() - 2 * cursorWidth();
  QString shown;
  qsizetype from = 0;
  for (const qsizetype start : LineStarts(text, QFontMetricsF(font()), width)) {
    shown += text.mid(from, start - from);
    if (!shown.endsWith(u'\n')) shown += QChar::LineSeparator;
    from = start;
  }
  shown += text.mid(from);
  showing_ = true;
  setPlainText(shown);
  showing_ = false;
}

void NoticeBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  ShowWrapped();
}

void NoticeBox::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) ShowWrapped();
}

}  // namespace ledgerdesk::qt
