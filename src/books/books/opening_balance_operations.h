#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "books/book_state.h"
#include "common/answer.h"

namespace ledgerdesk {

// The opening balance sheet's registrations and its "保　存", as operations on
// the book's state; the layout is the book's (PartsOf). A code is the text
// selected in the screen's list: one that finds no cell (OpeningBalanceCell)
// writes nothing and is no refusal.

// The account name for a code of the layout's name list. Refused, changing
// nothing, for characters the file cannot hold.
Answer<> RegisterOpeningName(BookState& state, std::string_view code, std::string_view name);

// The opening balance for a code of the layout's amount list, kept as typed
// ("保　存" reads it as a number), and the warning taken away. Refused,
// changing nothing, for characters the file cannot hold.
Answer<> RegisterOpeningBalance(BookState& state, std::string_view code, std::string_view amount);

// The tax class for a code of the layout's amount list.
Answer<> RegisterOpeningClass(BookState& state, std::string_view code, std::string_view taxClass);

// What "保　存" shows beside the accounts: the totals row's two cells and
// whether the warning that they differ shows.
struct OpeningTotalsShown {
  std::string left;
  std::string right;
  bool unbalanced = false;
  friend bool operator==(const OpeningTotalsShown&, const OpeningTotalsShown&) = default;
};
OpeningTotalsShown TotalsShownOf(const BookData& book);

// "保　存": the totals (SumOpeningBalances) in the totals row, the warning
// when they differ, then the table stored (StoreAccountTableOf), all on a
// draft of the book's data put in place only once the file is stored
// (BookEdit). A file that did not load whole and characters the file cannot
// hold are refused before anything is worked out; a cell that is not a
// number or a total beyond 32 bits with the input error's words; a file
// that cannot be written fails. A refusal or failure leaves the
// totals row and the warning as they were.
Answer<> StoreOpeningBalancesWithTotals(BookState& state, const std::filesystem::path& file);

}  // namespace ledgerdesk
