#include "statements/annual_balance_sheet.h"

#include <string>

#include "statements/balance_sheet_figures.h"
#include "statements/pl_line_table.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

CellTexts AnnualBalanceSheetCells(const StatementInputs& inputs,
                                  const AnnualBalanceSheetLayout& layout, const Grid& sheet,
                                  const Grid& pl) {
  const std::string& income =
      pl.TextMatrix(kPreDeductionIncomeLine, StatementPartsOf(inputs.book).annualPL.amount);
  // Whole year, direct tax postings taken, and opening balances brought to whole yen before the
  // movements are added.
  return BalanceSheetCells(inputs, sheet, layout.left, layout.right, income,
                           {kWholeYear, true, OpeningRounding::WholeYenFirst});
}

}  // namespace ledgerdesk
