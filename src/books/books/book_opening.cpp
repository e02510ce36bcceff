/*
 * Loads a book's stored account tables, user name, entry number and, where the book keeps tax, its
 * rate into its state in two phases. Every file is read into locals first and the state is changed
 * only afterwards, so a read that throws inside Answering leaves the state untouched.
 */
#include "books/book_opening.h"

#include <optional>
#include <string>

#include "books/book_parts.h"
#include "books/grid_file.h"
#include "books/voucher_no_file.h"
#include "common/single_line_text.h"
#include "platform/answering.h"
#include "platform/text_file.h"

namespace ledgerdesk {

Answer<> OpenBookState(BookState& state, const BookFilePaths& files) {
  return Answering([&] {
    const std::string plAccounts = ReadText(files.plAccounts);
    const std::string openingBalances = ReadText(files.openingBalances);
    const std::string userName = SingleLineText(ReadOneLineFile(files.userName));
    const std::string voucherNo = ReadVoucherNo(files.voucherNo);
    // The rate stays empty where the book keeps no tax, so the state's rate box is then left as it
    // is.
    std::optional<std::string> rate;
    if (PartsOf(state.book).keepsTax) rate = SingleLineText(ReadOneLineFile(files.taxRate));

    state.PastePLAccounts(files.plAccounts, plAccounts);
    state.loads.Paste(state.tables.openingBalances, files.openingBalances, openingBalances);
    state.userName.Set(userName);
    // Both the next and the shown number take the stored one, replacing any number a pending
    // correction showed; the recalled entry is kept as it was.
    state.numbers.Set({voucherNo, voucherNo, state.numbers.Get().recalled});
    if (rate) state.rate.Set(*rate);
  });
}

}  // namespace ledgerdesk
