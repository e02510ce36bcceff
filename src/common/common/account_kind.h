#pragma once

#include <string_view>

#include "common/journal_side.h"

namespace ledgerdesk {

// The kind of account a code is, decided by the code's value alone: every
// rule that asks which side a balance grows on, whether the opening balance
// sheet carries the account, or which tax account takes a side's tax part
// asks this one table. A code typed with a fraction ("720.4") falls between
// two accounts and takes the kind of the range it lies in.
//
//   Asset                  up to 340: the assets, 事業主貸 (330), the
//                          assets' total (340) and any lower number
//   LiabilityOrCapital     above 340, below 640: liabilities, capital,
//                          事業主借 (610), the year's income row (630)
//   LiabilitiesTotal       640: the total of liabilities and capital
//   BeforeIncome           above 640, below 700: no account
//   Income                 700 to 720: the income lines
//   IncomeTotal            above 720, up to 730: the income total (730)
//   Expense                above 730: the expenses, with the profit and
//                          loss's later totals and lines
enum class AccountKind {
  Asset,
  LiabilityOrCapital,
  LiabilitiesTotal,
  BeforeIncome,
  Income,
  IncomeTotal,
  Expense,
};

constexpr AccountKind AccountKindOf(double code) {
  if (code <= 340) return AccountKind::Asset;
  if (code < 640) return AccountKind::LiabilityOrCapital;
  if (code == 640) return AccountKind::LiabilitiesTotal;
  if (code < 700) return AccountKind::BeforeIncome;
  if (code <= 720) return AccountKind::Income;
  if (code <= 730) return AccountKind::IncomeTotal;
  return AccountKind::Expense;
}

// The code text read as a number, fraction kept (thousands separators and
// blanks around accepted, as every number text): NotANumberError for a code
// that is not a number.
AccountKind AccountKindOf(std::string_view codeText);

// The side a balance of the kind grows on: assets, expenses and the income
// total with debits; liabilities, capital and income (and the codes between
// them) with credits.
constexpr JournalSide BalanceGrowsOn(AccountKind kind) {
  return kind == AccountKind::Asset || kind == AccountKind::IncomeTotal ||
                 kind == AccountKind::Expense
             ? JournalSide::Debit
             : JournalSide::Credit;
}

// Whether the opening balance sheet carries the account (every code up to
// 640); the profit-and-loss lines and the codes above the sheet open at zero.
constexpr bool OnBalanceSheet(AccountKind kind) {
  return kind == AccountKind::Asset || kind == AccountKind::LiabilityOrCapital ||
         kind == AccountKind::LiabilitiesTotal;
}

// Which consumption-tax account takes the tax part of a "課税" side:
//   output tax (仮受消費税)   the income lines
//   input tax (仮払消費税)    the balance-sheet accounts below 640 and the
//                             expenses
//   neither                   the totals 640 and 730 and the codes between
// The tax ledgers and the balance sheets' tax rows ask this one rule, so
// they agree on every code.
enum class TaxPartAccount { InputTax, OutputTax, Neither };

constexpr TaxPartAccount TaxPartAccountOf(AccountKind kind) {
  switch (kind) {
    case AccountKind::Income:
      return TaxPartAccount::OutputTax;
    case AccountKind::Asset:
    case AccountKind::LiabilityOrCapital:
    case AccountKind::Expense:
      return TaxPartAccount::InputTax;
    case AccountKind::LiabilitiesTotal:
    case AccountKind::BeforeIncome:
    case AccountKind::IncomeTotal:
      break;
  }
  return TaxPartAccount::Neither;
}

// The same for a code text: NotANumberError for a code that is not a number.
TaxPartAccount TaxPartAccountOf(std::string_view accountCode);

// The taxed book's two consumption-tax accounts, the codes whose postings
// the tax ledgers and the balance sheets' tax rows take in full.
inline constexpr int kInputTaxAccountCode = 280;   // 仮払消費税
inline constexpr int kOutputTaxAccountCode = 430;  // 仮受消費税

}  // namespace ledgerdesk
