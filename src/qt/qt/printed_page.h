#pragma once

#include <QPainter>
#include <QPrinter>
#include <QRectF>

#include "platform/print_document.h"

namespace ledgerdesk::qt {

// The part of the paper that the printer can print on, in its device pixels
// from the paper's top left corner. A painter opened on the printer has its
// origin at this area's top left corner, where the document's positions are
// measured from.
QRectF PrintableArea(const QPrinter& printer);

// The printable area in twips, as the printer model fills it with lines: its
// height less what the printer's font reaches below a line's 240 twips, so
// that the last line of a page stays on the paper whole.
PageArea PageAreaOf(const QPrinter& printer);

// Paints one printed page in the printer's font, each text placed by its top
// left corner at its position in twips from the painter's origin, all drawn
// at the page's scale; `dpi` is the painter's device resolution.
void PaintPrintedPage(QPainter& painter, const PrintedPage& page, int dpi);

}  // namespace ledgerdesk::qt
