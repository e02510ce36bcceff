#pragma once

#include "statements/pl_column.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// Lines 1-21 of the year's profit and loss in whole yen, from every line of
// the book's journal whatever its date, matched by the statement's line
// codes. With a rate the taxable sides of the split lines count net of tax.
// Throws on a counted amount that is not a number or a figure beyond 32
// bits.
PLColumn AnnualPLFigures(const StatementInputs& inputs);

}  // namespace ledgerdesk
