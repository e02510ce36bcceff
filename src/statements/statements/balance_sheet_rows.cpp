#include "statements/balance_sheet_rows.h"

#include "books/book_parts.h"
#include "common/account_code.h"
#include "common/account_kind.h"

namespace ledgerdesk {
namespace {

constexpr int kOwnerDrawings = 24;       // left: 事業主貸
constexpr int kOwnerContributions = 22;  // right: 事業主借
constexpr int kIncome = 24;              // right: 青色申告特別控除前の所得金額

// A book that keeps tax keeps buildings, fittings, structures, ships, tools, public
// facility charges and the user's own assets net of tax.
bool NetOfTaxAsset(int row) {
  return (row >= 11 && row <= 15) || row == 18 || (row >= 20 && row <= 23);
}

// The code of the account that stands in the row.
int RowCode(BalanceSheetHalf side, int row) {
  return AccountCodeValueOfRow(side == BalanceSheetHalf::Assets ? AccountTable::BalanceSheetLeft
                                                                : AccountTable::BalanceSheetRight,
                               row);
}

}  // namespace

BalanceRowKind BalanceRowKindOf(Book book, BalanceSheetHalf side, int row) {
  const bool keepsTax = PartsOf(book).keepsTax;
  // A book that keeps tax shows its tax accounts as the tax rows.
  if (keepsTax && RowCode(side, row) == kInputTaxAccountCode) return BalanceRowKind::InputTax;
  if (keepsTax && RowCode(side, row) == kOutputTaxAccountCode) return BalanceRowKind::OutputTax;
  if (side == BalanceSheetHalf::Assets) {
    if (row == kOwnerDrawings) return BalanceRowKind::MovementsOnly;
    if (keepsTax && NetOfTaxAsset(row)) return BalanceRowKind::NetOfTaxMovements;
    return BalanceRowKind::Movements;
  }
  if (row == kIncome) return BalanceRowKind::PreDeductionIncome;
  if (row == kOwnerContributions) return BalanceRowKind::MovementsOnly;
  return BalanceRowKind::Movements;
}

JournalSide BalanceRowGrowsOn(BalanceSheetHalf side, int row) {
  return BalanceGrowsOn(AccountKindOf(RowCode(side, row)));
}

}  // namespace ledgerdesk
