#include "statements/annual/annual_balance_sheet.h"

#include <cstdint>
#include <string>

#include "common/amount_format.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "setup/form20.h"
#include "setup/form6.h"
#include "statements/annual/annual_journal_sums.h"
#include "statements/annual/balance_sheet_rows.h"

namespace ledgerdesk {
namespace {

constexpr int kIncomeLine = 21;

// Left to right, every step within 32 bits.
std::int32_t Sum(std::initializer_list<std::int64_t> terms) {
  RunningYenSum sum;
  for (const std::int64_t term : terms) sum.AddWhole(term);
  return sum.Value();
}

// Input tax counts the tax part of taxable sides on every code but the
// income codes; output tax that of the income codes 700-720.
bool InputTaxCode(std::int32_t code) { return code < 640 || code > 730; }
bool OutputTaxCode(std::int32_t code) { return code >= 700 && code <= 720; }

}  // namespace

CellTexts AnnualBalanceSheetCells(App& app, const AnnualBalanceSheetLayout& layout,
                                  const Grid& sheet, const Grid& pl) {
  const Book book = layout.book;
  const bool taxed = book == Book::Taxed;
  const double rate = taxed ? ReadTaxRate(app) : 0.0;
  const Grid& opening =
      taxed ? app.screen<Form20>().MSFlexGrid1 : app.screen<Form6>().MSFlexGrid1;
  const OpeningBalanceLayout& openingLayout =
      taxed ? TaxedOpeningBalances() : PlainOpeningBalances();
  const AnnualJournalSums sums(JournalGridOf(app, book), JournalLayoutOf(book));
  const std::string& incomeText = pl.TextMatrix(kIncomeLine, AnnualPLLayoutOf(book).amount);

  CellTexts cells;
  for (const BalanceSide side : {BalanceSide::Assets, BalanceSide::LiabilitiesAndCapital}) {
    const bool assets = side == BalanceSide::Assets;
    const BalanceSheetSide& columns = assets ? layout.left : layout.right;
    const int openingCol = assets ? openingLayout.left.amount : openingLayout.right.amount;
    std::int32_t total = 0;
    for (int row = 1; row <= kLastAccountRow; ++row) {
      const std::string& code = sheet.TextMatrix(row, columns.code);
      std::int32_t value = 0;
      switch (BalanceRowKindOf(book, side, row)) {
        case BalanceRowKind::Movements:
        case BalanceRowKind::MovementsOnly: {
          const std::int32_t start =
              BalanceRowKindOf(book, side, row) == BalanceRowKind::Movements
                  ? OpeningBalanceOf(opening.TextMatrix(row, openingCol))
                  : 0;
          const SideSums s = sums.Gross(code);
          value = assets ? Sum({start, s.debit, -std::int64_t{s.credit}})
                         : Sum({start, s.credit, -std::int64_t{s.debit}});
          break;
        }
        case BalanceRowKind::NetOfTaxMovements: {
          const std::int32_t start = OpeningBalanceOf(opening.TextMatrix(row, openingCol));
          const SplitSideSums s = sums.Split(code, rate);
          value = Sum({start, s.taxable.debit, s.other.debit, -std::int64_t{s.taxable.credit},
                       -std::int64_t{s.other.credit}});
          break;
        }
        case BalanceRowKind::InputTax: {
          const SideSums t = sums.TaxParts(InputTaxCode, rate);
          const SideSums g = sums.Gross(kInputTaxCode);
          value = Sum({t.debit, -std::int64_t{t.credit}, g.debit, -std::int64_t{g.credit}});
          break;
        }
        case BalanceRowKind::OutputTax: {
          const SideSums t = sums.TaxParts(OutputTaxCode, rate);
          const SideSums f = sums.Gross(kOutputTaxCode);
          value = Sum({t.credit, -std::int64_t{t.debit}, f.credit, -std::int64_t{f.debit}});
          break;
        }
        case BalanceRowKind::PreDeductionIncome:
          total = Sum({total, ToInt32(incomeText)});
          cells.push_back({row, columns.amount, incomeText});
          continue;
      }
      total = Sum({total, value});
      cells.push_back({row, columns.amount, AmountFormat(value)});
    }
    cells.push_back({kTotalsRow, columns.amount, AmountFormat(total)});
  }
  return cells;
}

}  // namespace ledgerdesk
