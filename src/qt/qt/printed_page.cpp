/*
 * Bridges the printer model's twip positions to Qt printing: PageAreaOf reports the page in twips
 * for laying out lines, and PaintPrintedPage turns each text's twips into device pixels with the
 * printer's resolution.
 */
#include "qt/printed_page.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "controls/printer.h"
#include "qt/japanese_font.h"

namespace ledgerdesk::qt {
namespace {

// Twips (1/1440 inch) to device pixels.
qreal ToDevice(int twips, int dpi) { return static_cast<qreal>(twips) * dpi / 1440.0; }

}  // namespace

QRectF PrintableArea(const QPrinter& printer) { return printer.pageRect(QPrinter::DevicePixel); }

PageArea PageAreaOf(const QPrinter& printer) {
  const QRectF area = printer.pageRect(QPrinter::Point);  // 20 twips a point
  const qreal fontHeight = QFontMetricsF(PrinterFont(), &printer).height();
  // At 1200 dpi a font 250 pixels tall is ceil(250*1440/1200) = 300 twips; past a 240-twip line,
  // 60 twips come off the page height.
  const int fontTwips = static_cast<int>(std::ceil(fontHeight * 1440.0 / printer.resolution()));
  const int overhang = std::max(0, fontTwips - Printer::kLineHeight);
  return {static_cast<int>(std::floor(area.width() * 20.0)),
          static_cast<int>(std::floor(area.height() * 20.0)) - overhang};
}

void PaintPrintedPage(QPainter& painter, const PrintedPage& page, int dpi) {
  // Saved and restored so that the scale and font set here do not pile up over the pages of one
  // print.
  painter.save();
  painter.scale(page.scale, page.scale);
  painter.setFont(PrinterFont());
  // The ascent is added because drawText takes a baseline point, which puts the text's top at its
  // y.
  const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
  for (const PlacedText& placed : page.texts) {
    painter.drawText(QPointF(ToDevice(placed.x, dpi), ToDevice(placed.y, dpi) + ascent),
                     QString::fromStdString(placed.text));
  }
  painter.restore();
}

}  // namespace ledgerdesk::qt
