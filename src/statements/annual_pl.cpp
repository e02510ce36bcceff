/*
 * Counts the whole journal by the statement grid's own codes at the inputs' tax rate, then turns
 * that column into amount-cell texts.
 */
#include "statements/annual_pl.h"

#include "statements/pl_column.h"

namespace ledgerdesk {

CellTexts AnnualPLCells(const StatementInputs& inputs, const AnnualPLLayout& layout,
                        const Grid& statement) {
  const PLColumn column =
      ComputePLColumn(inputs.Journal(), ReadPLCodes(statement), kWholeYear, inputs.taxRate);
  return PLColumnCells(column, layout.amount);
}

}  // namespace ledgerdesk
