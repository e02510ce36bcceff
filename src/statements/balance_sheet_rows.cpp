#include "statements/balance_sheet_rows.h"

namespace ledgerdesk {
namespace {

constexpr int kOwnerDrawings = 24;       // left: 事業主貸
constexpr int kOwnerContributions = 22;  // right: 事業主借
constexpr int kIncome = 24;              // right: 青色申告特別控除前の所得金額
constexpr int kInputTax = 19;            // left, taxed: 仮払消費税
constexpr int kOutputTax = 4;            // right, taxed: 仮受消費税

// The taxed book keeps buildings, fittings, structures, ships, tools, public
// facility charges and the user's own assets net of tax.
bool NetOfTaxAsset(int row) {
  return (row >= 11 && row <= 15) || row == 18 || (row >= 20 && row <= 23);
}

}  // namespace

BalanceRowKind BalanceRowKindOf(Book book, BalanceSheetHalf side, int row) {
  if (side == BalanceSheetHalf::Assets) {
    if (row == kOwnerDrawings) return BalanceRowKind::MovementsOnly;
    if (book == Book::Taxed) {
      if (row == kInputTax) return BalanceRowKind::InputTax;
      if (NetOfTaxAsset(row)) return BalanceRowKind::NetOfTaxMovements;
    }
    return BalanceRowKind::Movements;
  }
  if (row == kIncome) return BalanceRowKind::PreDeductionIncome;
  if (row == kOwnerContributions) return BalanceRowKind::MovementsOnly;
  if (book == Book::Taxed && row == kOutputTax) return BalanceRowKind::OutputTax;
  return BalanceRowKind::Movements;
}

}  // namespace ledgerdesk
