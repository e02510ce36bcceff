#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "books/book_answer.h"
#include "books/book_state.h"

namespace ledgerdesk {

// The opening balance sheet's registrations and its "保　存", as operations on
// the book's state; the layout is the book's (PartsOf). A code is the text
// selected in the screen's list: one that finds no cell (OpeningBalanceCell)
// writes nothing and is no refusal.

// The account name for a code of the layout's name list. Refused, changing
// nothing, for characters the file cannot hold.
BookAnswer RegisterOpeningName(BookState& state, std::string_view code, std::string_view name);

// The opening balance for a code of the layout's amount list, kept as typed
// ("保　存" reads it as a number), and the warning taken away. Refused,
// changing nothing, for characters the file cannot hold.
BookAnswer RegisterOpeningBalance(BookState& state, std::string_view code, std::string_view amount);

// The tax class for a code of the layout's amount list.
BookAnswer RegisterOpeningClass(BookState& state, std::string_view code, std::string_view taxClass);

// What "保　存" shows beside the accounts: the totals row's two cells and
// whether the warning that they differ shows.
struct OpeningTotalsShown {
  std::string left;
  std::string right;
  bool unbalanced = false;
  friend bool operator==(const OpeningTotalsShown&, const OpeningTotalsShown&) = default;
};
OpeningTotalsShown TotalsShownOf(const BookState& state);
void ShowTotals(BookState& state, const OpeningTotalsShown& shown);

// "保　存": the totals (SumOpeningBalances) in the totals row, the warning
// when they differ, then the table stored (StoreAccountTable). A file that
// did not load whole and characters the file cannot hold are refused before
// anything changes; a cell that is not a number or a total beyond 32 bits
// with the input error's words. A file that cannot be written is refused
// too, and the totals row and the warning go back to what they showed
// (ShowTotals), as when anything else fails.
BookAnswer StoreOpeningBalancesWithTotals(BookState& state, const std::filesystem::path& file);

}  // namespace ledgerdesk
