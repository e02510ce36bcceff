#include "statements/annual/annual_statement_screen.h"

#include <string>

#include "common/number_text.h"
#include "statements/special_deduction.h"

namespace ledgerdesk {
namespace {

constexpr int kIncomeLine = 21;     // 青色申告特別控除前の所得金額
constexpr int kDeductionLine = 22;  // 青色申告特別控除額
constexpr int kTaxableLine = 23;    // 所得金額

}  // namespace

void AnnualStatementScreen::ApplySpecialDeduction(Grid& grid, int amountCol, const ListBox& list) {
  const std::string income = grid.TextMatrix(kIncomeLine, amountCol);
  if (!TryToInt32(income)) {
    app_.desktop().MsgBox(std::string(kComputeFirstMessage), std::string(kProductTitle));
    return;
  }
  DeductionLines lines;
  if (!Guarded([&] { lines = SpecialDeduction(income, list.Text()); })) return;
  grid.setTextMatrix(kDeductionLine, amountCol, lines.deduction);
  grid.setTextMatrix(kTaxableLine, amountCol, lines.income);
}

bool AnnualStatementScreen::RequireComputedIncome(const Grid& pl, int amountCol) {
  if (TryToInt32(pl.TextMatrix(kIncomeLine, amountCol))) return true;
  app_.desktop().MsgBox(std::string(kStartWithPLMessage), std::string(kProductTitle));
  return false;
}

}  // namespace ledgerdesk
