#include "statements/annual/annual_balance_sheet.h"

#include <string>

#include "statements/balance_sheet_figures.h"
#include "statements/pl_line_table.h"

namespace ledgerdesk {

CellTexts AnnualBalanceSheetCells(App& app, const AnnualBalanceSheetLayout& layout,
                                  const Grid& sheet, const Grid& pl) {
  const std::string& income =
      pl.TextMatrix(kPreDeductionIncomeLine, AnnualPLLayoutOf(layout.book).amount);
  return BalanceSheetCells(app, layout.book, sheet, layout.left, layout.right, income,
                           {kWholeYear, true, OpeningRounding::WholeYenFirst});
}

}  // namespace ledgerdesk
