#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/account_kind.h"
#include "common/journal_side.h"
#include "statements/journal_view.h"
#include "statements/side_sum.h"

namespace ledgerdesk {

// The journal sides that one of the taxed book's consumption-tax accounts
// takes: the one rule by which its balance-sheet row sums them and its tax
// ledger lists them.
//   posted    a side posted to the account itself (280 仮払消費税, 430
//             仮受消費税): its full amount, whatever its date;
//   tax part  a "課税" side whose code gives its tax part to the account
//             (TaxPartAccountOf): that tax part.
// The account's balance grows on the side its own kind grows on
// (BalanceGrowsOn): 仮払消費税 with debits, 仮受消費税 with credits.
class TaxAccountSides {
 public:
  // `account` is InputTax or OutputTax.
  TaxAccountSides(const JournalView& journal, TaxPartAccount account);

  JournalSide Grows() const { return grows_; }

  // Whether side `side` of `entry` is posted to the account itself.
  bool Posted(const JournalEntry& entry, JournalSide side) const {
    return code_ && entry.Code(side) == *code_;
  }

  // Whether side `side` of `entry` gives its tax part to the account. The
  // side's code is read as a number on "課税" sides only, once per code
  // text: NotANumberError for one that is not a number.
  bool GivesTaxPart(const JournalEntry& entry, JournalSide side) const;

  // What a balance-sheet row takes of one side of the journal: the tax parts
  // at `taxRate` up to the cut-off, and the full amounts posted to the
  // account itself, whatever their date. The same errors as SumSide.
  std::int32_t TaxParts(JournalSide side, Cutoff upTo, double taxRate) const;
  std::int32_t PostedTotal(JournalSide side) const;

 private:
  bool CodeGivesTaxPart(std::string_view code) const;

  const JournalView& journal_;
  TaxPartAccount account_;
  std::string codeText_;
  std::optional<CodeId> code_;
  JournalSide grows_;
  // Per code id of the view: whether a "課税" side on it gives its tax part
  // to the account, once asked.
  enum class Answer : char { NotAsked, Yes, No };
  mutable std::vector<Answer> answers_;
};

}  // namespace ledgerdesk
