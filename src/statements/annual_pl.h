#pragma once

#include "platform/grid.h"
#include "statements/annual_grids.h"
#include "statements/statement_inputs.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// Lines 1-21 of the year's profit and loss: the amount cells of the layout,
// as AmountFormat texts, from every line of the book's journal whatever its
// date, matched by the codes in the statement's code column. With a rate the
// taxable sides of the split lines count net of tax. Throws, writing
// nothing, on a counted amount that is not a number or a figure beyond 32
// bits.
CellTexts AnnualPLCells(const StatementInputs& inputs, const AnnualPLLayout& layout,
                        const Grid& statement);

}  // namespace ledgerdesk
