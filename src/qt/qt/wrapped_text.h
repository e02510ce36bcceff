#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>

namespace ledgerdesk::qt {

// A text wrapped within a width in a font: each line takes as many whole
// phrases as fit (PhrasesOf: never part of a word or a number), the blanks
// at a line's end taking no room; a line feed always ends a line. A phrase
// wider than the width stands alone on its line, wider than the box.

// The index of the first character of each line after the first.
QList<qsizetype> LineStarts(const QString& text, const QFontMetricsF& metrics, qreal width);

// The lines as shown: without the blanks at their ends and without the line
// feeds; a line feed that ends the text opens no empty last line.
QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, qreal width);

// The text as a line shows it: without its line feed and its end's blanks.
QString ShownLine(QString line);

}  // namespace ledgerdesk::qt
