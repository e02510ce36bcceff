/*
 * Writes opening-balance names, amounts and tax classes into the cells that a code and field
 * select, and stores the table after recomputing its totals row. The name and amount calls refuse
 * unstorable text first and then leave the cells untouched; a code that names no cell changes
 * nothing. The store works on a BookEdit draft, so the new totals and unbalanced flag reach the
 * live state only once the file store is done.
 */
#include "books/opening_balance_operations.h"

#include <optional>
#include <string>
#include <vector>

#include "books/account_table_files.h"
#include "books/account_tables.h"
#include "books/book_edit.h"
#include "books/book_parts.h"
#include "books/unstorable_text.h"
#include "common/errors.h"
#include "platform/answering.h"

namespace ledgerdesk {
namespace {

const OpeningBalanceLayout& LayoutOf(const BookData& book) {
  return PartsOf(book.book).openingBalances;
}

// Writes the text in the cell that the code names for the field, if any.
void Register(BookState& state, const std::vector<std::string>& accepted, std::string_view code,
              BalanceSheetField field, std::string_view text) {
  // The caller picks the accepted codes: names use the layout's name codes, amounts and classes
  // its amount codes; a code outside them yields no cell.
  if (const std::optional<CellRef> cell =
          OpeningBalanceCell(LayoutOf(state), accepted, code, field)) {
    state.tables.openingBalances.setTextMatrix(cell->row, cell->col, std::string(text));
  }
}

}  // namespace

Answer<> RegisterOpeningName(BookState& state, std::string_view code, std::string_view name) {
  return Answering([&] {
    Answer<> storable = RefusalOfUnstorableText(name);
    if (!storable.IsDone()) return storable;
    Register(state, LayoutOf(state).nameCodes, code, BalanceSheetField::Name, name);
    return storable;
  });
}

Answer<> RegisterOpeningBalance(BookState& state, std::string_view code, std::string_view amount) {
  return Answering([&] {
    Answer<> storable = RefusalOfUnstorableText(amount);
    if (!storable.IsDone()) return storable;
    Register(state, LayoutOf(state).amountCodes, code, BalanceSheetField::Amount, amount);
    // Any amount change clears the unbalanced flag until the next store recomputes it.
    state.openingUnbalanced.Set(false);
    return storable;
  });
}

Answer<> RegisterOpeningClass(BookState& state, std::string_view code, std::string_view taxClass) {
  return Answering([&] {
    Register(state, LayoutOf(state).amountCodes, code, BalanceSheetField::TaxClass, taxClass);
  });
}

OpeningTotalsShown TotalsShownOf(const BookData& book) {
  const CellTable& cells = book.tables.openingBalances;
  const OpeningBalanceLayout& layout = LayoutOf(book);
  // The totals shown are those written at the last store, not sums of the current amounts.
  return {.left = cells.TextMatrix(kTotalsRow, layout.left.amount),
          .right = cells.TextMatrix(kTotalsRow, layout.right.amount),
          .unbalanced = book.openingUnbalanced.Get()};
}

Answer<> StoreOpeningBalancesWithTotals(BookState& state, const std::filesystem::path& file) {
  return Answering([&] {
    // Refused before the totals are read, as the store itself would refuse.
    if (Answer<> refusal = RefusalOfStoringTable(state, AccountTableFile::OpeningBalances, file);
        !refusal.IsDone()) {
      return refusal;
    }
    // A cell that is not a number, or a total beyond 32 bits, is the
    // input's: refused in its words (Answering).
    const OpeningTotals totals = SumOpeningBalances(state.tables.openingBalances, LayoutOf(state));
    // The totals come from the live cells before the draft is taken; a refused or failed store
    // drops the draft, leaving the totals row and the flag as they were.
    BookEdit edit(state);
    BookData& draft = edit.Draft();
    CellTable& cells = draft.tables.openingBalances;
    cells.setTextMatrix(kTotalsRow, LayoutOf(state).left.amount, std::to_string(totals.left));
    cells.setTextMatrix(kTotalsRow, LayoutOf(state).right.amount, std::to_string(totals.right));
    // For example, totals of 1000 and 900 set the flag, and equal totals clear it.
    draft.openingUnbalanced.Set(totals.left != totals.right);
    Answer<> answer = StoreAccountTableOf(draft, AccountTableFile::OpeningBalances, file);
    if (answer.IsDone()) edit.PutInPlace();
    return answer;
  });
}

}  // namespace ledgerdesk
