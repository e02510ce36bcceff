#include "statements/annual/annual_balance_sheet.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/amount_format.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "statements/annual/balance_sheet_rows.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/journal_view.h"
#include "statements/pl_line_table.h"
#include "statements/side_sum.h"
#include "statements/tax_rate_file.h"

namespace ledgerdesk {
namespace {

// Added left to right, every step within 32 bits.
std::int32_t Sum(std::initializer_list<std::int64_t> terms) {
  RunningYenSum sum;
  for (const std::int64_t term : terms) sum.AddWhole(term);
  return sum.Value();
}

// The input-tax row takes the tax part of taxable sides on every code but
// the income codes; the output-tax row that of the income codes 700-720.
bool InputTaxCode(std::string_view code) {
  const std::int32_t c = ToInt32(code);
  return c < 640 || c > 730;
}
bool OutputTaxCode(std::string_view code) {
  const std::int32_t c = ToInt32(code);
  return c >= 700 && c <= 720;
}

// The year's passes of one book, with the book's rate where it splits.
class YearMovements {
 public:
  YearMovements(const JournalView& journal, double taxRate)
      : journal_(journal), taxRate_(taxRate) {}

  SideTotal Of(Side side, std::string_view code, SumRule rule = kGross) const {
    return SumSide(journal_, {side, code, kWholeYear, rule});
  }
  SideTotal NetOfTax(Side side, std::string_view code) const {
    return Of(side, code, NetOfTaxAt(taxRate_));
  }
  std::int32_t TaxPart(Side side, bool (*codeTest)(std::string_view)) const {
    return SumSideWhere(journal_, side, codeTest, kWholeYear, TaxPartAt(taxRate_)).taxable;
  }

 private:
  const JournalView& journal_;
  double taxRate_;
};

// The year-end figure of account row `row` of one side.
std::int32_t RowBalance(BalanceRowKind kind, BalanceSide side, std::string_view code,
                        std::string_view openingText, const YearMovements& year) {
  const bool assets = side == BalanceSide::Assets;
  // An asset grows by its debits, a liability or capital by its credits.
  const Side plus = assets ? Side::Debit : Side::Credit;
  const Side minus = assets ? Side::Credit : Side::Debit;
  switch (kind) {
    case BalanceRowKind::Movements:
      return Sum({OpeningBalanceOf(openingText), year.Of(plus, code).other,
                  -std::int64_t{year.Of(minus, code).other}});
    case BalanceRowKind::MovementsOnly:
      return Sum({year.Of(plus, code).other, -std::int64_t{year.Of(minus, code).other}});
    case BalanceRowKind::NetOfTaxMovements: {
      const SideTotal up = year.NetOfTax(plus, code);
      const SideTotal down = year.NetOfTax(minus, code);
      return Sum({OpeningBalanceOf(openingText), up.taxable, up.other,
                  -std::int64_t{down.taxable}, -std::int64_t{down.other}});
    }
    case BalanceRowKind::InputTax:
      return Sum({year.TaxPart(Side::Debit, InputTaxCode),
                  -std::int64_t{year.TaxPart(Side::Credit, InputTaxCode)},
                  year.Of(Side::Debit, kInputTaxCode).other,
                  -std::int64_t{year.Of(Side::Credit, kInputTaxCode).other}});
    case BalanceRowKind::OutputTax:
      return Sum({year.TaxPart(Side::Credit, OutputTaxCode),
                  -std::int64_t{year.TaxPart(Side::Debit, OutputTaxCode)},
                  year.Of(Side::Credit, kOutputTaxCode).other,
                  -std::int64_t{year.Of(Side::Debit, kOutputTaxCode).other}});
    case BalanceRowKind::PreDeductionIncome:
      break;
  }
  return 0;  // the income row is copied, not computed
}

}  // namespace

CellTexts AnnualBalanceSheetCells(App& app, const AnnualBalanceSheetLayout& layout,
                                  const Grid& sheet, const Grid& pl) {
  const Book book = layout.book;
  // The rate comes first: a rate file it cannot use stops the press before
  // anything else is read.
  const double taxRate = book == Book::Taxed ? ReadTaxRate(app) : 0.0;
  const JournalView journal(ScreensOf(book).journal(app), PartsOf(book).journal);
  const YearMovements year(journal, taxRate);
  const Grid& opening = ScreensOf(book).openingBalances(app);
  const OpeningBalanceLayout& openingLayout = PartsOf(book).openingBalances;
  const std::string& income =
      pl.TextMatrix(kPreDeductionIncomeLine, AnnualPLLayoutOf(book).amount);

  CellTexts cells;
  for (const BalanceSide side : {BalanceSide::Assets, BalanceSide::LiabilitiesAndCapital}) {
    const bool assets = side == BalanceSide::Assets;
    const BalanceSheetSide& columns = assets ? layout.left : layout.right;
    const int openingCol = assets ? openingLayout.left.amount : openingLayout.right.amount;
    RunningYenSum total;
    for (int row = 1; row <= kLastAccountRow; ++row) {
      const BalanceRowKind kind = BalanceRowKindOf(book, side, row);
      if (kind == BalanceRowKind::PreDeductionIncome) {
        // The profit and loss's own text, separators and all.
        total.AddWhole(ToInt32(income));
        cells.push_back({row, columns.amount, income});
        continue;
      }
      const std::int32_t balance = RowBalance(kind, side, sheet.TextMatrix(row, columns.code),
                                              opening.TextMatrix(row, openingCol), year);
      total.AddWhole(balance);
      cells.push_back({row, columns.amount, AmountFormat(balance)});
    }
    cells.push_back({kTotalsRow, columns.amount, AmountFormat(total.Value())});
  }
  return cells;
}

}  // namespace ledgerdesk
