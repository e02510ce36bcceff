#include "statements/balance_sheet_rows.h"

#include "books/book_parts.h"

namespace ledgerdesk {
namespace {

constexpr int kOwnerDrawings = 24;       // left: 事業主貸
constexpr int kOwnerContributions = 22;  // right: 事業主借
constexpr int kIncome = 24;              // right: 青色申告特別控除前の所得金額
constexpr int kInputTax = 19;            // left, where the book keeps tax: 仮払消費税
constexpr int kOutputTax = 4;            // right, where the book keeps tax: 仮受消費税

// A book that keeps tax keeps buildings, fittings, structures, ships, tools, public
// facility charges and the user's own assets net of tax.
bool NetOfTaxAsset(int row) {
  return (row >= 11 && row <= 15) || row == 18 || (row >= 20 && row <= 23);
}

}  // namespace

BalanceRowKind BalanceRowKindOf(Book book, BalanceSheetHalf side, int row) {
  const bool keepsTax = PartsOf(book).keepsTax;
  if (side == BalanceSheetHalf::Assets) {
    if (row == kOwnerDrawings) return BalanceRowKind::MovementsOnly;
    if (keepsTax) {
      if (row == kInputTax) return BalanceRowKind::InputTax;
      if (NetOfTaxAsset(row)) return BalanceRowKind::NetOfTaxMovements;
    }
    return BalanceRowKind::Movements;
  }
  if (row == kIncome) return BalanceRowKind::PreDeductionIncome;
  if (row == kOwnerContributions) return BalanceRowKind::MovementsOnly;
  if (keepsTax && row == kOutputTax) return BalanceRowKind::OutputTax;
  return BalanceRowKind::Movements;
}

}  // namespace ledgerdesk
