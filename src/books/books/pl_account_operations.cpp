/*
 * Writes a user-named profit-and-loss line's name into the state's table, and its tax class where
 * the book is taxed, after refusing text that code page 932 cannot hold.
 */
#include "books/pl_account_operations.h"

#include <optional>
#include <string>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/unstorable_text.h"
#include "platform/answering.h"

namespace ledgerdesk {

Answer<> RegisterPLLine(BookState& state, std::string_view code, std::string_view name,
                        std::string_view taxClass) {
  return Answering([&] {
    Answer<> storable = RefusalOfUnstorableText(name);
    if (!storable.IsDone()) return storable;
    const PLAccountLayout& layout = PartsOf(state.book).plAccounts;
    if (const std::optional<int> row = UserNamedPLRow(code)) {
      state.tables.plAccounts.setTextMatrix(*row, layout.name, std::string(name));
      if (layout.Taxed()) {
        state.tables.plAccounts.setTextMatrix(*row, layout.taxClass, std::string(taxClass));
      }
    }
    // By this point storable is Done, so a code that finds no row still answers done.
    return storable;
  });
}

}  // namespace ledgerdesk
