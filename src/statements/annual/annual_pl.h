#pragma once

#include "app/app.h"
#include "platform/grid.h"
#include "statements/annual/annual_grids.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// Lines 1-21 of the year's profit and loss of the layout's book: the amount
// cells, as AmountFormat texts, from every line of the book's journal
// whatever its date, matched by the codes in the statement's code column.
// The taxed book reads its rate file first and counts the taxable sides of
// its split lines net of tax. Throws, writing nothing, on a rate it cannot
// use, a counted amount that is not a number, or a figure beyond 32 bits.
CellTexts AnnualPLCells(App& app, const AnnualPLLayout& layout, const Grid& statement);

}  // namespace ledgerdesk
