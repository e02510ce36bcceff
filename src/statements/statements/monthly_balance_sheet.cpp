#include "statements/monthly_balance_sheet.h"

#include "books/account_tables.h"
#include "common/month_day.h"

namespace ledgerdesk {
namespace {

constexpr int kDecember = 12;

}  // namespace

// Both prints: codes right-aligned in five characters, balances in eleven (a
// longer balance prints whole); the plain book prints as its opening
// balances do, the taxed cuts names after 15 characters, and neither prints
// the tax classes.
const MonthlyBalanceSheetLayout& PlainMonthlyBalanceSheet() {
  // Both names in the grid's larger face: the right side's longest preset
  // name too, "青色申告特別控除前の所得金額".
  constexpr int kNameTwips = TextColumnTwips(kAccountNameChars, kPlainMonthlySheetGridPoints);
  static const MonthlyBalanceSheetLayout layout{
      {{"ｺｰﾄﾞ", 700},
       {"勘定科目", kNameTwips},
       {"残高", 1500},
       {"ｺｰﾄﾞ", 700},
       {"勘定科目", kNameTwips},
       {"残高", 1500}},
      {0, 1, -1, 2},
      {3, 4, -1, 5},
      PlainBalanceSheetPrint("月次貸借対照表")};
  return layout;
}

const MonthlyBalanceSheetLayout& TaxedMonthlyBalanceSheet() {
  static const MonthlyBalanceSheetLayout layout{
      {{"ｺｰﾄﾞ", 700}, {"勘定科目", kAccountNameTwips}, {"消費税", 0}, {"残高", 1500},
       {"ｺｰﾄﾞ", 600}, {"勘定科目", 3000}, {"消費税", 0}, {"残高", 1500}},
      {0, 1, 2, 3},
      {4, 5, 6, 7},
      {"月次貸借対照表",
       4900,
       {{0, 500, FieldKind::RightCut, 5},
        {1, 1500, FieldKind::Cut, 15},
        {3, 3500, FieldKind::RightCut, 11},
        {4, 4500, FieldKind::RightCut, 5},
        {5, 5500, FieldKind::Cut, 15},
        {7, 8500, FieldKind::RightCut, 11}}}};
  return layout;
}

BalanceSheetFigures MonthlyBalanceSheetFigures(const StatementInputs& inputs, int month,
                                               std::string_view income) {
  const BalanceSheetPeriod period{MonthEndCutoff(month), month == kDecember,
                                  OpeningRounding::OnceWithMovements};
  return ComputeBalanceSheet(inputs, income, period);
}

}  // namespace ledgerdesk
