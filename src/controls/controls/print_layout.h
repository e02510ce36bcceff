#pragma once

#include <string>
#include <vector>

#include "common/answer.h"
#include "controls/desktop.h"
#include "controls/grid.h"
#include "platform/print_columns.h"
#include "controls/printer.h"

namespace ledgerdesk {

// The printer dialog: true when the user confirmed it, false on cancel or on
// a failure of the dialog (a LedgerError). Shows no message.
bool ShowPrinterDialog(Desktop& desktop);

// The printed text of one cell in one column.
std::string PrintField(const std::string& cellText, FieldKind kind, int length,
                       int rightCutBlanks = 5);

// Prints the grid by the layout: title, printer dialog, every row, end of the
// document, its pages fitted to the printable area of the paper chosen in
// the dialog. After a cancelled dialog nothing is printed and the placed
// title is discarded: done all the same. Fails, in the printer's words, when
// the printer itself fails, and nothing comes out.
Answer<> PrintGrid(Printer& printer, Desktop& desktop, const Grid& grid,
                   const PrintLayout& layout);

}  // namespace ledgerdesk
