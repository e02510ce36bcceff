/*
 * Answers, for one journal, which entry sides feed the input or output tax account and what those
 * sides add up to. The constructor resolves the account's code text once and sizes a cache with
 * one answer for each journal code. With that cache, GivesTaxPart asks CodeGivesTaxPart at most
 * once for any code.
 */
#include "statements/tax_account_sides.h"

#include "common/errors.h"

namespace ledgerdesk {
namespace {

int CodeOf(TaxPartAccount account) {
  switch (account) {
    case TaxPartAccount::InputTax:
      return kInputTaxAccountCode;
    case TaxPartAccount::OutputTax:
      return kOutputTaxAccountCode;
    case TaxPartAccount::Neither:
      break;
  }
  // Neither has no account code, so asking for its sides is refused here, in the constructor.
  throw ProgrammingError("the sides of no tax account");
}

}  // namespace

TaxAccountSides::TaxAccountSides(const JournalView& journal, TaxPartAccount account)
    : journal_(journal),
      account_(account),
      codeText_(std::to_string(CodeOf(account))),
      code_(journal.FindCode(codeText_)),
      grows_(BalanceGrowsOn(AccountKindOf(CodeOf(account)))),
      answers_(static_cast<std::size_t>(journal.CodeCount()), Answer::NotAsked) {}

bool TaxAccountSides::CodeGivesTaxPart(std::string_view code) const {
  return TaxPartAccountOf(code) == account_;
}

bool TaxAccountSides::GivesTaxPart(const JournalEntry& entry, JournalSide side) const {
  if (!entry.IsTaxable(side)) return false;
  // The cache is indexed by the journal's code number and filled lazily from this const method, so
  // the first side with a given code decides that code's answer.
  Answer& answer = answers_[static_cast<std::size_t>(entry.Code(side))];
  if (answer == Answer::NotAsked) {
    answer = CodeGivesTaxPart(journal_.CodeText(entry.Code(side))) ? Answer::Yes : Answer::No;
  }
  return answer == Answer::Yes;
}

std::int32_t TaxAccountSides::TaxParts(JournalSide side, Cutoff upTo, double taxRate) const {
  const auto givesTaxPart = [this](std::string_view code) { return CodeGivesTaxPart(code); };
  return SumSideWhere(journal_, side, givesTaxPart, upTo, TaxPartAt(taxRate)).taxable;
}

std::int32_t TaxAccountSides::PostedTotal(JournalSide side) const {
  // This is the account's own code summed gross over the whole year, taken from the sum's other
  // part.
  return SumSide(journal_, {side, codeText_, kWholeYear, kGross}).other;
}

}  // namespace ledgerdesk
