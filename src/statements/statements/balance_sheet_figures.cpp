#include "statements/balance_sheet_figures.h"

#include <cstdint>
#include <initializer_list>

#include "common/account_kind.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "statements/balance_sheet_rows.h"
#include "statements/journal_view.h"
#include "statements/tax_account_sides.h"

namespace ledgerdesk {
namespace {

// Added left to right, every step within 32 bits.
std::int32_t Sum(std::initializer_list<std::int64_t> terms) {
  RunningYenSum sum;
  for (const std::int64_t term : terms) sum.AddWhole(term);
  return sum.Value();
}

// The passes of one sheet: one book's journal up to the period's cut-off,
// with the book's rate where it splits.
class Movements {
 public:
  Movements(const JournalView& journal, double taxRate, Cutoff upTo)
      : journal_(journal), taxRate_(taxRate), upTo_(upTo) {}

  SideTotal Of(JournalSide side, std::string_view code, SumRule rule = kGross) const {
    return SumSide(journal_, {side, code, upTo_, rule});
  }
  SideTotal NetOfTax(JournalSide side, std::string_view code) const {
    return Of(side, code, NetOfTaxAt(taxRate_));
  }
  // A tax row: the tax parts its account takes, grown less shrunk, and,
  // where the period takes them, what is posted to the account itself.
  std::int32_t TaxRow(TaxPartAccount account, bool directPostings) const {
    const TaxAccountSides tax(journal_, account);
    const JournalSide plus = tax.Grows();
    const JournalSide minus = OtherSide(plus);
    std::int32_t value = Sum({tax.TaxParts(plus, upTo_, taxRate_),
                              -std::int64_t{tax.TaxParts(minus, upTo_, taxRate_)}});
    if (directPostings) {
      value = Sum({value, tax.PostedTotal(plus), -std::int64_t{tax.PostedTotal(minus)}});
    }
    return value;
  }

 private:
  const JournalView& journal_;
  double taxRate_;
  Cutoff upTo_;
};

// Opening balance plus the movements `plus` and minus `minus`, as the period
// rounds it.
std::int32_t WithOpening(std::string_view openingText, std::initializer_list<std::int32_t> plus,
                         std::initializer_list<std::int32_t> minus, OpeningRounding rounding) {
  if (rounding == OpeningRounding::WholeYenFirst) {
    RunningYenSum sum(OpeningBalanceOf(openingText));
    for (const std::int32_t term : plus) sum.AddWhole(term);
    for (const std::int32_t term : minus) sum.AddWhole(-std::int64_t{term});
    return sum.Value();
  }
  double value = OpeningBalanceValue(openingText);
  for (const std::int32_t term : plus) value += term;
  for (const std::int32_t term : minus) value -= term;
  RunningYenSum sum;
  sum.AddValue(value);  // rounded once, halves to even; beyond 32 bits is an overflow
  return sum.Value();
}

// The figure of account row `row` of one side.
std::int32_t RowBalance(BalanceRowKind kind, BalanceSheetHalf side, int row, std::string_view code,
                        std::string_view openingText, const Movements& moved,
                        const BalanceSheetPeriod& period) {
  const JournalSide plus = BalanceRowGrowsOn(side, row);
  const JournalSide minus = OtherSide(plus);
  switch (kind) {
    case BalanceRowKind::Movements:
      return WithOpening(openingText, {moved.Of(plus, code).other},
                         {moved.Of(minus, code).other}, period.opening);
    case BalanceRowKind::MovementsOnly:
      return Sum({moved.Of(plus, code).other, -std::int64_t{moved.Of(minus, code).other}});
    case BalanceRowKind::NetOfTaxMovements: {
      const SideTotal up = moved.NetOfTax(plus, code);
      const SideTotal down = moved.NetOfTax(minus, code);
      return WithOpening(openingText, {up.taxable, up.other}, {down.taxable, down.other},
                         period.opening);
    }
    case BalanceRowKind::InputTax:
      return moved.TaxRow(TaxPartAccount::InputTax, period.directTaxPostings);
    case BalanceRowKind::OutputTax:
      return moved.TaxRow(TaxPartAccount::OutputTax, period.directTaxPostings);
    case BalanceRowKind::PreDeductionIncome:
      break;
  }
  return 0;  // the income row is copied, not computed
}

}  // namespace

BalanceSheetFigures ComputeBalanceSheet(const StatementInputs& inputs, std::string_view income,
                                        const BalanceSheetPeriod& period) {
  // Without a rate no row splits: the book keeps no tax.
  const Movements moved(inputs.Journal(), inputs.taxRate.value_or(0.0), period.upTo);

  BalanceSheetFigures figures;
  for (const BalanceSheetHalf side :
       {BalanceSheetHalf::Assets, BalanceSheetHalf::LiabilitiesAndCapital}) {
    const bool assets = side == BalanceSheetHalf::Assets;
    const BalanceSheetColumn& codes =
        assets ? inputs.sheetCodes.assets : inputs.sheetCodes.liabilities;
    const BalanceSheetColumn& opening =
        assets ? inputs.openingBalances.assets : inputs.openingBalances.liabilities;
    auto& balances = assets ? figures.assets : figures.liabilities;
    RunningYenSum total;
    for (int row = 1; row <= kLastAccountRow; ++row) {
      const auto index = static_cast<std::size_t>(row - 1);
      const BalanceRowKind kind = BalanceRowKindOf(inputs.book, side, row);
      balances[index] = kind == BalanceRowKind::PreDeductionIncome
                            ? ToInt32(income)
                            : RowBalance(kind, side, row, codes[index], opening[index], moved,
                                         period);
      total.AddWhole(balances[index]);
    }
    (assets ? figures.assetsTotal : figures.liabilitiesTotal) = total.Value();
  }
  return figures;
}

}  // namespace ledgerdesk
