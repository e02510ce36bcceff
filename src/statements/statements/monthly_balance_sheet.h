#pragma once

#include <string_view>

#include "statements/balance_sheet_figures.h"
#include "statements/balance_sheet_layout.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// The face size of the plain monthly balance sheet's grid, in points.
inline constexpr double kPlainMonthlySheetGridPoints = 11.25;

// The refusal of a month whose monthly profit and loss was not computed in
// this run: the sheet would have no income for it.
inline constexpr std::string_view kPressTheComputedMonthMessage =
    "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。";

// The month-end balance sheet grid of a book (BalanceSheetStatementLayout).
using MonthlyBalanceSheetLayout = BalanceSheetStatementLayout;

const MonthlyBalanceSheetLayout& PlainMonthlyBalanceSheet();
const MonthlyBalanceSheetLayout& TaxedMonthlyBalanceSheet();

// Rows 1-25 of the balance sheet at the end of `month` (1-12), year to date,
// in whole yen: every account's opening balance plus the journal's movements
// dated up to the month's cut-off, an opening with a fraction rounded once
// after the movements; right row 24 the month's income as the monthly profit
// and loss handed it over; both totals. In a book that keeps tax the December
// sheet also takes the lines posted straight to the two tax accounts. Throws
// where the balance sheet routine does (ComputeBalanceSheet).
BalanceSheetFigures MonthlyBalanceSheetFigures(const StatementInputs& inputs, int month,
                                               std::string_view income);

}  // namespace ledgerdesk
