#pragma once

#include <string_view>

#include "statements/balance_sheet_figures.h"
#include "statements/statement_inputs.h"

namespace ledgerdesk {

// The refusal of a balance sheet asked for before the year's profit and loss.
inline constexpr std::string_view kStartWithPLMessage = "必ず、年次損益計算書から始めてください。";

// Rows 1-25 of the year-end balance sheet of the inputs' book in whole yen:
// each account's opening balance plus the year's movements on the code of
// its row, right row 24 the year's income `income` (line 21 of the profit
// and loss as it stands), row 25 the total of each side. The book that keeps
// tax keeps its split assets net of tax and builds the input-tax and
// output-tax rows. Throws on an opening balance, amount or income that is
// not a number, or a figure beyond 32 bits.
BalanceSheetFigures AnnualBalanceSheetFigures(const StatementInputs& inputs,
                                              std::string_view income);

}  // namespace ledgerdesk
