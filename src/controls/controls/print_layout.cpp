#include "controls/print_layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "platform/answering.h"
#include "platform/text_width.h"

namespace ledgerdesk {
namespace {

void PlaceTitle(Printer& printer, const PrintLayout& layout) {
  printer.setCurrentY(kTitleY);
  printer.setCurrentX(layout.titleX);
  printer.Print(layout.title);
}

// The printed text of every field, row by row and in the layout's column
// order: made once, then measured and printed.
std::vector<std::string> PrintedFields(const Grid& grid, const PrintLayout& layout) {
  std::vector<std::string> fields;
  fields.reserve(static_cast<std::size_t>(grid.Rows()) * layout.columns.size());
  for (int row = 0; row < grid.Rows(); ++row) {
    for (const PrintColumn& column : layout.columns) {
      fields.push_back(PrintField(grid.TextMatrix(row, column.gridCol), column.kind,
                                  column.length, layout.rightCutBlanks));
    }
  }
  return fields;
}

// How far right the report reaches, in twips: the end of its title and of
// every printed field, an amount longer than its field included.
int RightEdge(const std::vector<std::string>& fields, const PrintLayout& layout) {
  int edge = layout.titleX + TextWidthTwips(layout.title);
  const std::size_t perRow = layout.columns.size();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    edge = std::max(edge, layout.columns[i % perRow].x + TextWidthTwips(fields[i]));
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

Answer<> PrintGrid(Printer& printer, Desktop& desktop, const Grid& grid,
                   const PrintLayout& layout) {
  return Answering([&] {
    PlaceTitle(printer, layout);
    printer.setCurrentY(kFirstRowY);
    if (!ShowPrinterDialog(desktop)) {
      printer.KillDoc();
      return;
    }
    try {
      std::vector<std::string> fields = PrintedFields(grid, layout);
      printer.FitTo(desktop.PrintableArea(), RightEdge(fields, layout));
      if (layout.titleAgainAfterDialog) {
        PlaceTitle(printer, layout);
        printer.setCurrentY(kFirstRowY);
      }
      auto field = fields.begin();
      for (int row = 0; row < grid.Rows(); ++row) {
        for (std::size_t i = 0; i < layout.columns.size(); ++i, ++field) {
          printer.setCurrentX(layout.columns[i].x);
          if (i + 1 == layout.columns.size()) {
            printer.PrintLine(std::move(*field));
          } else {
            printer.Print(std::move(*field));
          }
        }
      }
      printer.EndDoc();
    } catch (...) {
      // A half-built report never comes out with the next one.
      printer.KillDoc();
      throw;
    }
  });
}

}  // namespace ledgerdesk
