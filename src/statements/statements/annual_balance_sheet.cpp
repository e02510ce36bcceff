/*
 * Computes the year-end sheet over the whole year, counting direct tax postings and rounding the
 * opening balance to whole yen first.
 */
#include "statements/annual_balance_sheet.h"

namespace ledgerdesk {

BalanceSheetFigures AnnualBalanceSheetFigures(const StatementInputs& inputs,
                                              std::string_view income) {
  return ComputeBalanceSheet(inputs, income, {kWholeYear, true, OpeningRounding::WholeYenFirst});
}

}  // namespace ledgerdesk
