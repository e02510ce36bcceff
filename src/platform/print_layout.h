#pragma once

#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/printer.h"

namespace ledgerdesk {

// How one grid column is printed.
enum class FieldKind {
  // The last n characters of the layout's blank prefix (five blanks unless it
  // says otherwise) and the cell text: a text of up to n - 5 characters
  // follows exactly five blanks. A longer text loses blanks but never its own
  // characters.
  RightCut,
  // The first m characters of the cell text.
  Cut,
};

struct PrintColumn {
  int gridCol;
  int x;  // twips
  FieldKind kind;
  int length;
};

// A report: the title at (titleX, 1000), then one printed line per grid row,
// the header row included, from Y 1500 on.
struct PrintLayout {
  std::string title;
  int titleX;
  std::vector<PrintColumn> columns;
  // Some reports place their title a second time after the dialog.
  bool titleAgainAfterDialog = false;
  // The blanks a right-cut field starts with.
  int rightCutBlanks = 5;
};

inline constexpr int kTitleY = 1000;
inline constexpr int kFirstRowY = 1500;

// The printer dialog: true when the user confirmed it, false on cancel or on
// a failure of the dialog (a LedgerError). Shows no message.
bool ShowPrinterDialog(Desktop& desktop);

// The printed text of one cell in one column.
std::string PrintField(const std::string& cellText, FieldKind kind, int length,
                       int rightCutBlanks = 5);

// Prints the grid by the layout: title, printer dialog, every row, end of the
// document, its pages fitted to the printable area of the paper chosen in
// the dialog. After a cancelled dialog nothing is printed and the placed
// title is discarded. Throws PrinterError when the printer itself fails.
void PrintGrid(Printer& printer, Desktop& desktop, const Grid& grid, const PrintLayout& layout);

}  // namespace ledgerdesk
