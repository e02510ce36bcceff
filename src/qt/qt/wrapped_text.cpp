/*
 * Wraps a text into lines: LineStarts measures each growing line phrase by phrase and marks where
 * a new line begins, and WrappedLines cuts the text at those marks, trimming each piece with
 * ShownLine.
 */
#include "qt/wrapped_text.h"

#include <string>

#include "platform/line_breaks.h"

namespace ledgerdesk::qt {
namespace {

bool IsBlankOrLineEnd(QChar c) {
  return c == u' ' || c == QChar(0x3000) || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

QString ShownLine(QString line) {
  while (!line.isEmpty() && IsBlankOrLineEnd(line.back())) line.chop(1);
  return line;
}

QList<qsizetype> LineStarts(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QList<qsizetype> starts;
  qsizetype lineStart = 0;
  qsizetype at = 0;
  for (const std::string& phrase : PhrasesOf(text.toStdString())) {
    const qsizetype end = at + QString::fromStdString(phrase).size();
    // A line's first phrase is never moved to a new line, so an overlong phrase stays alone; the
    // blanks at the end are left out of the measure.
    if (at > lineStart &&
        metrics.horizontalAdvance(ShownLine(text.mid(lineStart, end - lineStart))) > width) {
      starts.push_back(at);
      lineStart = at;
    }
    // A line feed at the very end of the text adds no start, so no empty last line follows.
    if (text.at(end - 1) == u'\n' && end < text.size()) {
      starts.push_back(end);
      lineStart = end;
    }
    at = end;
  }
  return starts;
}

QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  qsizetype from = 0;
  for (const qsizetype start : LineStarts(text, metrics, width)) {
    lines.push_back(ShownLine(text.mid(from, start - from)));
    from = start;
  }
  if (from < text.size()) lines.push_back(ShownLine(text.mid(from)));
  return lines;
}

}  // namespace ledgerdesk::qt
