#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "books/account_chart.h"
#include "books/journal_layout.h"

namespace ledgerdesk {

// The number the ledger looks a typed code up by: the box's leading number,
// blanks anywhere in it ignored, rounded half to even ("100.4" is 100, "100abc"
// is 100); 0 when the text starts with no number. OutOfRangeError outside
// -32768 .. 32767.
std::int16_t LedgerLookupNumber(std::string_view codeText);

// The name a ledger shows for a code: the account chart's names as a journal
// line's debit side carries them, except that the ledger of a book that keeps
// consumption tax leaves its two tax accounts 280 and 430 unnamed (their own
// buttons name them).
// None for a code the ledger does not name.
std::optional<std::string> LedgerAccountName(const AccountChart& chart, Book book, int code);

}  // namespace ledgerdesk
