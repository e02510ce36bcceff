#pragma once

#include <string_view>

#include "books/account_tables.h"
#include "platform/grid.h"
#include "statements/side_sum.h"
#include "statements/statement_inputs.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// How an opening balance that carries a fraction meets the movements.
enum class OpeningRounding {
  // Brought to whole yen first (halves to even), then every step of the
  // balance stays within 32 bits: the year-end sheet.
  WholeYenFirst,
  // Opening plus movements in double precision, rounded once at the end
  // (halves to even): the month-end sheet, so 100.5 with a movement of 1
  // gives 102.
  OnceWithMovements,
};

// What distinguishes the balance at the end of a year from that at the end
// of a month.
struct BalanceSheetPeriod {
  // The last date counted: kWholeYear, or the MonthEndCutoff of the month.
  Cutoff upTo = kWholeYear;
  // Whether the taxed book's tax rows also take the lines posted straight to
  // 仮払消費税 (280) and 仮受消費税 (430), whatever their date: the year-end
  // sheet always does, the month-end sheet only in December.
  bool directTaxPostings = true;
  OpeningRounding opening = OpeningRounding::WholeYenFirst;
};

// The balance columns of rows 1-25 of a balance sheet of the inputs' book, as
// AmountFormat texts: each account row's opening balance (from the inputs'
// opening balance sheet, by row; an empty cell is 0) plus the movements up to
// the period's cut-off on the code that `sheet` holds in the side's code
// column (an empty code matches no journal line); right row 24 the income
// text exactly as given; row 25 the total of each side, the income read as a
// number. A book that keeps tax keeps its split assets net of the inputs'
// rate and builds the input-tax and output-tax rows from the tax parts.
//
// Everything is read and converted before the caller writes a cell: throws
// (NotANumberError, OutOfRangeError, OverflowError) on an opening balance,
// counted date or amount or the income that is not a number, or a figure
// beyond 32 bits.
CellTexts BalanceSheetCells(const StatementInputs& inputs, const Grid& sheet,
                            const BalanceSheetSide& left, const BalanceSheetSide& right,
                            std::string_view income, const BalanceSheetPeriod& period);

}  // namespace ledgerdesk
