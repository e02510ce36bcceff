#include "platform/print_layout.h"

#include <algorithm>

#include "common/errors.h"
#include "platform/text_width.h"

namespace ledgerdesk {
namespace {

void PlaceTitle(Printer& printer, const PrintLayout& layout) {
  printer.setCurrentY(kTitleY);
  printer.setCurrentX(layout.titleX);
  printer.Print(layout.title);
}

// How far right the report reaches, in twips: the end of its title and of
// every printed field, an amount longer than its field included.
int RightEdge(const Grid& grid, const PrintLayout& layout) {
  int edge = layout.titleX + TextWidthTwips(layout.title);
  for (int row = 0; row < grid.Rows(); ++row) {
    for (const PrintColumn& column : layout.columns) {
      const std::string field = PrintField(grid.TextMatrix(row, column.gridCol), column.kind,
                                           column.length, layout.rightCutBlanks);
      edge = std::max(edge, column.x + TextWidthTwips(field));
    }
  }
  return edge;
}

}  // namespace

bool ShowPrinterDialog(Desktop& desktop) {
  try {
    return desktop.ShowPrinterDialog();
  } catch (const LedgerError&) {
    // The dialog failed: as good as cancelled. A fault of the program or
    // memory running out goes on up.
    return false;
  }
}

std::string PrintField(const std::string& cellText, FieldKind kind, int length,
                       int rightCutBlanks) {
  if (kind == FieldKind::Cut) return LeftChars(cellText, length);
  const int blanks = std::clamp(length - CharCount(cellText), 0, rightCutBlanks);
  return std::string(static_cast<std::size_t>(blanks), ' ') + cellText;
}

void PrintGrid(Printer& printer, Desktop& desktop, const Grid& grid, const PrintLayout& layout) {
  PlaceTitle(printer, layout);
  printer.setCurrentY(kFirstRowY);
  if (!ShowPrinterDialog(desktop)) {
    printer.KillDoc();
    return;
  }
  try {
    printer.FitTo(desktop.PrintableArea(), RightEdge(grid, layout));
    if (layout.titleAgainAfterDialog) {
      PlaceTitle(printer, layout);
      printer.setCurrentY(kFirstRowY);
    }
    for (int row = 0; row < grid.Rows(); ++row) {
      for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const PrintColumn& column = layout.columns[i];
        printer.setCurrentX(column.x);
        const std::string field =
            PrintField(grid.TextMatrix(row, column.gridCol), column.kind, column.length,
                       layout.rightCutBlanks);
        if (i + 1 == layout.columns.size()) {
          printer.PrintLine(field);
        } else {
          printer.Print(field);
        }
      }
    }
    printer.EndDoc();
  } catch (...) {
    // A half-built report never comes out with the next one.
    printer.KillDoc();
    throw;
  }
}

}  // namespace ledgerdesk
