#pragma once

#include <string_view>

#include "app/screen.h"
#include "books/account_tables.h"
#include "books/grid_file_loads.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "controls/print_layout.h"

namespace ledgerdesk {

// What the four account screens do alike, each on its own widgets and by its
// table's layout: registrations, totals, storing, reloading and printing.
class AccountScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  // Balance-sheet registrations: the selected code's name, opening balance or
  // tax class. A code that finds no cell writes nothing and is no error.
  // The name registration empties the name box; the opening-balance one the
  // amount box and the warning; the class registration empties nothing.
  void RegisterOpeningName(Grid& grid, const OpeningBalanceLayout& layout, const ListBox& codes,
                           TextBox& name);
  void RegisterOpeningBalance(Grid& grid, const OpeningBalanceLayout& layout,
                              const ListBox& codes, TextBox& amount, Label& warning);
  void RegisterOpeningClass(Grid& grid, const OpeningBalanceLayout& layout, const ListBox& codes,
                            const ListBox& classes);

  // "保　存" of a balance sheet: totals, warning, file. A file that the table
  // did not take whole (GridFileLoads), and characters the file cannot hold,
  // are refused before anything changes. Every counted cell is
  // read first; a cell that is not a number or a total beyond 32 bits shows
  // the input error box, and a file that cannot be written the system's
  // description of the error: in both cases the totals row, the warning and
  // the file stay as they were.
  void StoreWithTotals(Grid& grid, const OpeningBalanceLayout& layout, std::string_view file,
                       Label& warning);

  // A profit-and-loss line's registration: the name for the selected code
  // and, in the taxed book, the selected class (empty when none is selected).
  // Empties the name box whether or not a code matched.
  void RegisterPLLine(Grid& grid, const PLAccountLayout& layout, const ListBox& codes,
                      TextBox& name, const ListBox* classes);

  // Stores the whole grid to the table's file. A cell with characters the
  // file cannot hold is refused, and so is every store while the table's
  // file did not load whole (GridFileLoads); a failure is reported with the
  // system's description. None of these changes anything. Returns whether it
  // was stored.
  bool StoreTable(Grid& grid, std::string_view file);

  // What "ファイル開" does when the table's file is missing: keep the table as
  // it is, silently (a missing file is a file without lines), or also tell
  // the user that there was nothing to load.
  enum class MissingFile { KeepTable, Report };

  // Pastes the table's file over the grid. An unreadable file, and a missing
  // one when `missing` says so, is reported and leaves the grid as it was.
  void ReloadTable(Grid& grid, std::string_view file,
                   MissingFile missing = MissingFile::KeepTable);

  // Before a table is stored: refuses, naming them, the characters of its
  // cells that the file cannot hold. Answers whether it refused.
  bool RefuseUnstorableCells(const Grid& grid);

  // Before a table is stored: refuses, naming the file and what a store
  // would lose, while the table's file did not load whole. Answers whether
  // it refused.
  bool RefuseStoringOverFileNotReadWhole(std::string_view file);

  // Prints the grid by the layout; a failing printer is reported.
  void PrintTable(const Grid& grid, const PrintLayout& layout);

  // What the book's files lost at their last loads, through which every
  // table is loaded and stored.
  GridFileLoads& Loads();
};

}  // namespace ledgerdesk
