#include "qt/message_box.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "qt/wrapped_text.h"

namespace ledgerdesk::qt {
namespace {

// The width of a message's line: thirty full-width characters, narrower than
// Qt's own box leaves its text before it wraps it.
constexpr int kLineCharacters = 30;

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  BreakBetweenPhrases(*this);
}

void BreakBetweenPhrases(QMessageBox& box) {
  // The text's label, as Qt names it in every message box.
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  const QFontMetricsF metrics(label->font());
  const QString text = box.text();
  const qreal width = kLineCharacters * metrics.horizontalAdvance(QChar(0x3000));
  QString lines;
  qreal widest = 0;
  qsizetype from = 0;
  auto addLine = [&](const QString& line) {
    lines += line;
    widest = std::max(widest, metrics.horizontalAdvance(line));
  };
  for (const qsizetype start : LineStarts(text, metrics, width)) {
    addLine(ShownLine(text.mid(from, start - from)));
    lines += u'\n';
    from = start;
  }
  addLine(text.mid(from));
  if (lines != text) box.setText(lines);
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  const int room = screen != nullptr ? screen->availableGeometry().width() / 2 : 0;
  // A pixel more than measured, for the rounding of the label's own layout.
  label->setMinimumWidth(std::min(static_cast<int>(std::ceil(widest)) + 1, room));
}

}  // namespace ledgerdesk::qt
