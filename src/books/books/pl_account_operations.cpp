#include "books/pl_account_operations.h"

#include <optional>
#include <string>

#include "books/account_tables.h"
#include "books/book_parts.h"

namespace ledgerdesk {

BookAnswer RegisterPLLine(BookState& state, std::string_view code, std::string_view name,
                          std::string_view taxClass) {
  if (BookAnswer refusal = RefusalOfUnstorableText(name); !refusal.done) return refusal;
  const PLAccountLayout& layout = PartsOf(state.book).plAccounts;
  if (const std::optional<int> row = UserNamedPLRow(code)) {
    state.tables.plAccounts.setTextMatrix(*row, layout.name, std::string(name));
    if (layout.Taxed())
      state.tables.plAccounts.setTextMatrix(*row, layout.taxClass, std::string(taxClass));
  }
  return BookAnswer::Done();
}

}  // namespace ledgerdesk
