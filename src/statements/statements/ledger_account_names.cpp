/*
 * Reads the number a typed ledger code is looked up by, and gives a code's ledger name from the
 * account chart, leaving the two tax accounts unnamed in a book that keeps tax.
 */
#include "statements/ledger_account_names.h"

#include <string>

#include "books/book_parts.h"
#include "common/account_kind.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int16_t LedgerLookupNumber(std::string_view codeText) {
  // Blanks are dropped before scanning, so " 1 2.5x" becomes "12.5x" and the prefix "12.5" goes to
  // ToInt16.
  std::string compact;
  for (char c : codeText) {
    if (c != ' ') compact.push_back(c);
  }
  // The longest leading sign, digits, point and fraction.
  std::size_t end = 0;
  if (end < compact.size() && (compact[end] == '+' || compact[end] == '-')) ++end;
  bool digits = false;
  while (end < compact.size() && IsDigit(compact[end])) {
    ++end;
    digits = true;
  }
  if (end < compact.size() && compact[end] == '.') {
    ++end;
    while (end < compact.size() && IsDigit(compact[end])) {
      ++end;
      digits = true;
    }
  }
  // A sign or point with no digit, such as "+" or ".", reads as 0 rather than reaching ToInt16.
  if (!digits) return 0;
  return ToInt16(std::string_view(compact).substr(0, end));
}

std::optional<std::string> LedgerAccountName(const AccountChart& chart, Book book, int code) {
  if (PartsOf(book).keepsTax && (code == kInputTaxAccountCode || code == kOutputTaxAccountCode)) {
    return std::nullopt;
  }
  // The name is always taken as the debit side names it, whichever side the code stands on.
  return chart.Name(code, JournalSide::Debit);
}

}  // namespace ledgerdesk
