/*
 * Computes the year's profit-and-loss column over every journal date at the book's rate.
 */
#include "statements/annual_pl.h"

namespace ledgerdesk {

PLColumn AnnualPLFigures(const StatementInputs& inputs) {
  return ComputePLColumn(inputs.Journal(), inputs.lineCodes, kWholeYear, inputs.taxRate);
}

}  // namespace ledgerdesk
