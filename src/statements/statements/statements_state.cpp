/*
 * Builds a book's empty statements. Each table's column count comes from that book's layouts and
 * its row count from fixed numbers. The constructor then writes the left-side account codes into
 * column 0 of both balance sheets, so the codes are there before any preparation pastes over them.
 */
#include "statements/statements_state.h"

#include <string>

#include "common/account_code.h"
#include "statements/annual_grids.h"
#include "statements/statement_parts.h"
#include "statements/trend_table.h"

namespace ledgerdesk {
namespace {

// The rows of the monthly statements, totals rows included.
constexpr int kMonthlyPLRows = 25;
constexpr int kMonthlyBalanceSheetRows = 26;
constexpr int kTrendRows = 25;

void WriteLeftSideCodes(CellTable& sheet) {
  // Each row from 1 to kBalanceSheetRows gets the code that AccountCodeOfRow gives for the left
  // side; row 0 stays as the header.
  for (int row = 1; row <= kBalanceSheetRows; ++row) {
    sheet.setTextMatrix(row, 0, AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
  }
}

}  // namespace

StatementsState::StatementsState(Book which)
    : book(which),
      annualPL("MSFlexGrid1", kAnnualPLRows, StatementPartsOf(which).annualPL.Cols()),
      annualBalanceSheet("MSFlexGrid1", kAnnualBalanceSheetRows,
                         StatementPartsOf(which).annualBalanceSheet.Cols()),
      monthlyPL("MSFlexGrid1", kMonthlyPLRows,
                static_cast<int>(StatementPartsOf(which).monthlyPL.columns.size())),
      monthlyBalanceSheet("MSFlexGrid1", kMonthlyBalanceSheetRows,
                          StatementPartsOf(which).monthlyBalanceSheet.Cols()),
      trend("MSFlexGrid1", kTrendRows, static_cast<int>(TrendColumnWidths(which).size())) {
  // This runs in the constructor body, after every table member has been constructed, so both
  // balance sheets already have their rows.
  WriteLeftSideCodes(annualBalanceSheet);
  WriteLeftSideCodes(monthlyBalanceSheet);
}

}  // namespace ledgerdesk
