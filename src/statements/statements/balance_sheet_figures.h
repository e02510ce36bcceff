#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "books/account_tables.h"
#include "statements/side_sum.h"
#include "statements/statement_inputs.h"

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

// The balance column of each side of a balance sheet in whole yen: account
// rows 1-24 at index r - 1, and the total of the side (row 25).
struct BalanceSheetFigures {
  std::array<std::int32_t, kLastAccountRow> assets{};
  std::array<std::int32_t, kLastAccountRow> liabilities{};
  std::int32_t assetsTotal = 0;
  std::int32_t liabilitiesTotal = 0;
  friend bool operator==(const BalanceSheetFigures&, const BalanceSheetFigures&) = default;
};

// A balance sheet of the inputs' book: each account row's opening balance
// (the inputs' openingBalances, by row; an empty text is 0) plus the
// movements up to the period's cut-off on the row's code (the inputs'
// sheetCodes; an empty code matches no journal line); right row 24 the
// income read as a number, which the sheet shows as the text it was handed;
// the total of each side. A book that keeps tax keeps its split assets net of
// the inputs' rate and builds the input-tax and output-tax rows from the tax
// parts.
//
// Throws (NotANumberError, OutOfRangeError, OverflowError) on an opening
// balance, counted date or amount or the income that is not a number, or a
// figure beyond 32 bits.
BalanceSheetFigures ComputeBalanceSheet(const StatementInputs& inputs, std::string_view income,
                                        const BalanceSheetPeriod& period);

}  // namespace ledgerdesk
