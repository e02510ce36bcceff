/*
 * Paints a page's placed texts in the printer font, converting each position from twips to device
 * pixels at the given dpi.
 */
#include "qt/printed_page.h"

#include <QFontMetricsF>

#include "qt/japanese_font.h"

namespace ledgerdesk::qt {
namespace {

// Twips (1/1440 inch) to device pixels.
qreal ToDevice(int twips, int dpi) { return static_cast<qreal>(twips) * dpi / 1440.0; }

}  // namespace

QRectF PrintableArea(const QPrinter& printer) { return printer.pageRect(QPrinter::DevicePixel); }

void PaintPrintedPage(QPainter& painter, const PrintedPage& page, int dpi) {
  painter.setFont(PrinterFont());
  const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
  for (const PlacedText& placed : page.texts) {
    // Positions mark a text's top, while drawText takes a baseline, so the ascent is added; at 600
    // dpi, y = 1440 twips lands at 600 pixels plus the ascent.
    painter.drawText(QPointF(ToDevice(placed.x, dpi), ToDevice(placed.y, dpi) + ascent),
                     QString::fromStdString(placed.text));
  }
}

}  // namespace ledgerdesk::qt
