/*
 * Holds the fixed grid and print layouts of the plain and taxed books' annual profit-and-loss and
 * year-end balance-sheet statements. Each accessor builds its layout once as a function-local
 * static and returns a reference to it, and the print layouts come from the two shared helpers,
 * which place fields at fixed X positions.
 */
#include "statements/annual_grids.h"

#include <string>

#include "books/account_tables.h"

namespace ledgerdesk {
namespace {

// Both profit-and-loss prints: the code, the name cut to 15 characters and
// the amount, under the title at X 3900.
PrintLayout PLPrint(std::string title, int amountCol) {
  // Each field names a grid column, its X position, how it is cut and its length; only the title
  // and the amount column differ between the books.
  return {std::move(title),
          3900,
          {{0, 900, FieldKind::RightCut, 5},
           {1, 1900, FieldKind::Cut, 15},
           {amountCol, 5900, FieldKind::RightCut, 11}}};
}

// Both balance-sheet prints place "貸借対照表" once before the printer dialog
// and again after it; the tax-class columns are never printed.
PrintLayout BalanceSheetPrint(const BalanceSheetSide& left, const BalanceSheetSide& right,
                              int nameLength) {
  PrintLayout print{"貸借対照表",
                    3900,
                    {{left.code, 900, FieldKind::RightCut, 5},
                     {left.name, 1900, FieldKind::Cut, nameLength},
                     {left.amount, 3600, FieldKind::RightCut, 11},
                     {right.code, 5100, FieldKind::RightCut, 5},
                     {right.name, 6100, FieldKind::Cut, nameLength},
                     {right.amount, 8800, FieldKind::RightCut, 11}}};
  print.titleAgainAfterDialog = true;
  return print;
}

}  // namespace

const AnnualPLLayout& PlainAnnualPL() {
  // The plain grid has no tax-class column, so the amount sits in column 2.
  static const AnnualPLLayout layout{
      {{"コード", 700}, {"科目", kPLLineNameTwips}, {"金額", 1500}}, 2, PLPrint("年次損益計算書", 2)};
  return layout;
}

const AnnualPLLayout& TaxedAnnualPL() {
  // The tax-class column has width 0, which hides it and moves the amount to column 3.
  static const AnnualPLLayout layout{
      {{"コードNO", 700}, {"勘定科目", kPLLineNameTwips}, {"消費税", 0}, {"金額", 1500}},
      3,
      PLPrint("損益計算書", 3)};
  return layout;
}

const AnnualBalanceSheetLayout& PlainAnnualBalanceSheet() {
  // Each side gives its code, name, tax-class and amount columns; -1 marks that the plain book has
  // no tax-class column.
  static const BalanceSheetSide left{0, 1, -1, 2};
  static const BalanceSheetSide right{3, 4, -1, 5};
  // Names are cut to 9 characters in the plain print and to 15 in the taxed one.
  static const AnnualBalanceSheetLayout layout{{{"ＮＯ", 700},
                                                {"勘定科目", kAccountNameTwips},
                                                {"残高", 1500},
                                                {"ＮＯ", 700},
                                                {"勘定科目", 3000},
                                                {"残高", 1500}},
                                               left,
                                               right,
                                               BalanceSheetPrint(left, right, 9)};
  return layout;
}

const AnnualBalanceSheetLayout& TaxedAnnualBalanceSheet() {
  // The right side starts at column 4, after the left side's four columns, including its hidden
  // tax class.
  static const BalanceSheetSide left{0, 1, 2, 3};
  static const BalanceSheetSide right{4, 5, 6, 7};
  static const AnnualBalanceSheetLayout layout{{{"ｺｰﾄﾞ", 700},
                                                {"勘定科目", kAccountNameTwips},
                                                {"消費税", 0},
                                                {"残高", 1500},
                                                {"ｺｰﾄﾞ", 700},
                                                {"勘定科目", 3000},
                                                {"消費税", 0},
                                                {"残高", 1500}},
                                               left,
                                               right,
                                               BalanceSheetPrint(left, right, 15)};
  return layout;
}

}  // namespace ledgerdesk
