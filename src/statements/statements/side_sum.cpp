/*
 * Sums one side of the journal for a statement line. SumSide matches a single code id and
 * SumSideWhere a caller's test of the code text; both feed Pass. Pass applies the cut-off and the
 * rule's mode, keeping taxable and full amounts in separate running sums.
 */
#include "statements/side_sum.h"

#include <vector>

#include "common/running_yen_sum.h"
#include "common/tax.h"

namespace ledgerdesk {
namespace {

// The one pass every sum makes; `codeMatches` decides on the side's code id.
template <typename CodeMatches>
SideTotal Pass(const JournalView& journal, JournalSide side, CodeMatches codeMatches, Cutoff upTo,
               SumRule rule) {
  RunningYenSum taxable;
  RunningYenSum other;
  const bool taxPartOnly = rule.mode == SumMode::TaxPart;
  for (const JournalEntry& entry : journal.Entries()) {
    // In TaxPart mode the class test comes first, so SumSideWhere never asks its code test about a
    // non-taxable side.
    if (taxPartOnly && !entry.IsTaxable(side)) continue;
    if (!codeMatches(entry.Code(side))) continue;
    if (upTo && entry.Date() > *upTo) continue;
    switch (rule.mode) {
      case SumMode::Gross:
        other.AddValue(entry.Amount());
        break;
      case SumMode::NetOfTax:
        if (entry.IsTaxable(side)) {
          AddNetOfTax(taxable, entry.Amount(), rule.taxRate);
        } else {
          other.AddValue(entry.Amount());
        }
        break;
      case SumMode::TaxPart:
        AddTaxPart(taxable, entry.Amount(), rule.taxRate);
        break;
    }
  }
  return {taxable.Value(), other.Value()};
}

}  // namespace

std::int32_t SideTotal::Total() const {
  RunningYenSum sum(taxable);
  sum.AddWhole(other);
  return sum.Value();
}

SideTotal SumSide(const JournalView& journal, const SideQuery& query) {
  const std::optional<CodeId> code = journal.FindCode(query.code);
  // A code the journal does not know cannot match any entry, so both parts are zero without a
  // scan.
  if (!code) return {};  // no side holds the code: nothing to read
  return Pass(
      journal, query.side, [id = *code](CodeId sideCode) { return sideCode == id; }, query.upTo,
      query.rule);
}

SideTotal SumSideWhere(const JournalView& journal, JournalSide side,
                       const std::function<bool(std::string_view code)>& codeTest, Cutoff upTo,
                       SumRule rule) {
  enum class Answer : char { NotAsked, Yes, No };
  // Caches each code id's answer, indexed by id and sized by the journal's code count, so the test
  // runs once per distinct code.
  std::vector<Answer> answers(static_cast<std::size_t>(journal.CodeCount()), Answer::NotAsked);
  return Pass(
      journal, side,
      [&](CodeId sideCode) {
        Answer& answer = answers[static_cast<std::size_t>(sideCode)];
        if (answer == Answer::NotAsked) {
          answer = codeTest(journal.CodeText(sideCode)) ? Answer::Yes : Answer::No;
        }
        return answer == Answer::Yes;
      },
      upTo, rule);
}

}  // namespace ledgerdesk
