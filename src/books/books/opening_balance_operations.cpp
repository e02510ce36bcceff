#include "books/opening_balance_operations.h"

#include <optional>
#include <string>
#include <vector>

#include "books/account_table_files.h"
#include "books/account_tables.h"
#include "books/book_edit.h"
#include "books/book_parts.h"
#include "common/errors.h"

namespace ledgerdesk {
namespace {

const OpeningBalanceLayout& LayoutOf(const BookData& book) {
  return PartsOf(book.book).openingBalances;
}

// Writes the text in the cell that the code names for the field, if any.
void Register(BookState& state, const std::vector<std::string>& accepted, std::string_view code,
              BalanceSheetField field, std::string_view text) {
  if (const std::optional<CellRef> cell =
          OpeningBalanceCell(LayoutOf(state), accepted, code, field)) {
    state.tables.openingBalances.setTextMatrix(cell->row, cell->col, std::string(text));
  }
}

}  // namespace

BookAnswer RegisterOpeningName(BookState& state, std::string_view code, std::string_view name) {
  if (BookAnswer refusal = RefusalOfUnstorableText(name); !refusal.done) return refusal;
  Register(state, LayoutOf(state).nameCodes, code, BalanceSheetField::Name, name);
  return BookAnswer::Done();
}

BookAnswer RegisterOpeningBalance(BookState& state, std::string_view code,
                                  std::string_view amount) {
  if (BookAnswer refusal = RefusalOfUnstorableText(amount); !refusal.done) return refusal;
  Register(state, LayoutOf(state).amountCodes, code, BalanceSheetField::Amount, amount);
  state.openingUnbalanced.Set(false);
  return BookAnswer::Done();
}

BookAnswer RegisterOpeningClass(BookState& state, std::string_view code,
                                std::string_view taxClass) {
  Register(state, LayoutOf(state).amountCodes, code, BalanceSheetField::TaxClass, taxClass);
  return BookAnswer::Done();
}

OpeningTotalsShown TotalsShownOf(const BookData& book) {
  const CellTable& cells = book.tables.openingBalances;
  const OpeningBalanceLayout& layout = LayoutOf(book);
  return {.left = cells.TextMatrix(kTotalsRow, layout.left.amount),
          .right = cells.TextMatrix(kTotalsRow, layout.right.amount),
          .unbalanced = book.openingUnbalanced.Get()};
}

BookAnswer StoreOpeningBalancesWithTotals(BookState& state, const std::filesystem::path& file) {
  // Refused before the totals are read, as the store itself would refuse.
  if (BookAnswer refusal = RefusalOfStoringTable(state, AccountTableFile::OpeningBalances, file);
      !refusal.done) {
    return refusal;
  }
  OpeningTotals totals{};
  try {
    totals = SumOpeningBalances(state.tables.openingBalances, LayoutOf(state));
  } catch (const LedgerError&) {
    return BookAnswer::Refused(std::string(kInputErrorMessage));
  }

  BookEdit edit(state);
  BookData& draft = edit.Draft();
  CellTable& cells = draft.tables.openingBalances;
  cells.setTextMatrix(kTotalsRow, LayoutOf(state).left.amount, std::to_string(totals.left));
  cells.setTextMatrix(kTotalsRow, LayoutOf(state).right.amount, std::to_string(totals.right));
  draft.openingUnbalanced.Set(totals.left != totals.right);
  const BookAnswer answer =
      StoreAccountTableOf(draft, AccountTableFile::OpeningBalances, file);
  if (answer.done) edit.PutInPlace();
  return answer;
}

}  // namespace ledgerdesk
