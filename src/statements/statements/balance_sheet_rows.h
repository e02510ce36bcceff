#pragma once

#include "books/journal_layout.h"
#include "common/journal_side.h"

namespace ledgerdesk {

// How a balance-sheet row gets its year-end figure, fixed by its position.
enum class BalanceRowKind {
  Movements,          // opening balance plus the year's movements on its code
  NetOfTaxMovements,  // the same, a taxable side counting net of tax (taxed book)
  InputTax,           // 仮払消費税: the tax part of taxable sides, and postings to 280
  OutputTax,          // 仮受消費税: the tax part of taxable income, and postings to 430
  MovementsOnly,      // 事業主貸, 事業主借: the year starts them at zero
  PreDeductionIncome, // the year's income, copied from the profit and loss
};

// The two halves of a balance sheet (not the debit and credit sides of a
// ledger line).
enum class BalanceSheetHalf { Assets, LiabilitiesAndCapital };

// The kind of account row 1-24 of a side in the book's balance sheet.
BalanceRowKind BalanceRowKindOf(Book book, BalanceSheetHalf side, int row);

// The side the balance of account row 1-24 grows on, as the kind of the
// row's account (AccountKindOf) says: debits on the assets' half, credits on
// the other.
JournalSide BalanceRowGrowsOn(BalanceSheetHalf side, int row);

}  // namespace ledgerdesk
