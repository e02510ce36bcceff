#pragma once

#include <string_view>
#include <vector>

#include "app/app.h"
#include "books/account_tables.h"
#include "books/book.h"
#include "platform/grid.h"
#include "platform/grid_columns.h"
#include "platform/print_layout.h"
#include "statements/statement_result.h"

namespace ledgerdesk {

// The refusal of a month whose monthly profit and loss was not computed in
// this run: the sheet would have no income for it.
inline constexpr std::string_view kPressTheComputedMonthMessage =
    "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。";

// The month-end balance sheet grid of a book: 26 rows (header, accounts
// 1-24, totals 25), each side code, name, (taxed: the hidden tax class) and
// balance, in the same columns as the book's opening balance sheet.
struct MonthlyBalanceSheetLayout {
  Book book;
  std::vector<GridColumn> columns;
  BalanceSheetSide left;
  BalanceSheetSide right;
  PrintLayout print;
};

const MonthlyBalanceSheetLayout& MonthlyBalanceSheetLayoutOf(Book book);

// The balance columns of rows 1-25 of the balance sheet at the end of
// `month` (1-12), year to date: every account's opening balance plus the
// journal's movements dated up to the month's cut-off, an opening with a
// fraction rounded once after the movements; right row 24 the month's income
// text as the monthly profit and loss handed it over; both totals. In the
// taxed book the December sheet also takes the lines posted straight to the
// two tax accounts. Throws, writing nothing, where the balance sheet routine
// does (BalanceSheetCells).
CellTexts MonthlyBalanceSheetCells(App& app, const MonthlyBalanceSheetLayout& layout, int month,
                                   const Grid& sheet, std::string_view income);

}  // namespace ledgerdesk
