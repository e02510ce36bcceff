#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "platform/cell_table.h"
#include "statements/balance_sheet_figures.h"
#include "statements/balance_sheet_layout.h"
#include "statements/monthly_pl.h"
#include "statements/pl_column.h"
#include "statements/trend_quarter.h"

namespace ledgerdesk {

// The one step from a statement's figures to the cells its screen shows:
// amounts as AmountFormat texts ("1,234,567", "-80", "0") in the layout's
// amount columns, except where a statement has always shown a text of its
// own (the income a balance sheet was handed, the bare first month of a later
// quarter in the plain month-by-month table).

// One cell of a statement, ready to be written.
struct CellText {
  int row;
  int col;
  std::string text;
  friend bool operator==(const CellText&, const CellText&) = default;
};

// A whole result: written only once every cell of it is known.
using CellTexts = std::vector<CellText>;

void WriteCells(CellTable& table, const CellTexts& cells);

// Lines 1 .. 21 of a profit and loss in column `amountCol`.
CellTexts PLColumnCells(const PLColumn& column, int amountCol);

// Everything one month button of a monthly profit and loss writes.
struct MonthlyPLCells {
  int month = 0;
  CellTexts cells;         // lines 1-21 of the amount column
  std::string monthLabel;  // BalanceSheetMonthText(month)
  std::string income;      // line 21's text as shown: what the month's slot receives
  std::string hint;        // the layout's hint for the balance sheet
};
MonthlyPLCells MonthlyPLCellsOf(const PLColumn& column, const MonthlyPLLayout& layout, int month);

// Rows 1-25 of both balance columns; right row 24 is `income` exactly as the
// profit and loss handed it over, separators and all.
CellTexts BalanceSheetCells(Book book, const BalanceSheetFigures& figures,
                            const BalanceSheetStatementLayout& layout, std::string_view income);

// Rows 1-21 of the quarter's three month columns of a book's table.
CellTexts TrendQuarterCells(Book book, const TrendQuarterFigures& figures);

}  // namespace ledgerdesk
