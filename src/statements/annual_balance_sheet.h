#pragma once

#include "platform/grid.h"
#include "statements/annual_grids.h"
#include "statements/statement_inputs.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// The balance columns of rows 1-25 of the year-end balance sheet of the
// inputs' book, as AmountFormat texts: each account's opening balance (from
// the book's opening balance sheet, by row; an empty cell is 0) plus the
// year's movements on the code in the sheet's code column, right row 24 the
// text of line 21 of the profit and loss `pl` as it stands, row 25 the total
// of each side. The book that keeps tax keeps its split assets net of tax and
// builds the input-tax and output-tax rows. Throws, writing nothing, on an
// opening balance, amount or income that is not a number, or a figure beyond
// 32 bits.
CellTexts AnnualBalanceSheetCells(const StatementInputs& inputs,
                                  const AnnualBalanceSheetLayout& layout, const Grid& sheet,
                                  const Grid& pl);

}  // namespace ledgerdesk
