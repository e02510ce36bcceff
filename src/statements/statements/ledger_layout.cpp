/*
 * Defines the two fixed ledger layouts, one for the plain book and one for the taxed book. Each
 * gives the grid columns with their headings, widths and alignment, and the headings used after a
 * clear. It then gives the column index of each field in the order the LedgerLayout fields are
 * declared, followed by the print layout. Both layouts have eight grid columns. The plain layout
 * keeps a spare eighth column and sets taxClass to -1, so code that checks taxClass skips the tax
 * column.
 */
#include "statements/ledger_layout.h"

#include "books/account_tables.h"

namespace ledgerdesk {
namespace {

constexpr auto kRight = ColumnAlignment::RightCenter;
constexpr auto kLeft = ColumnAlignment::LeftCenter;
constexpr auto kRightCut = FieldKind::RightCut;
constexpr auto kCut = FieldKind::Cut;

}  // namespace

// Built once on first use as a function-local static, so the returned reference stays valid for
// the rest of the program.
const LedgerLayout& PlainLedger() {
  // The indices 0, 1, 2, -1, 3, 4, 5, 6 put the description at column 3 and the balance at column
  // 6. The print list covers only columns 0 to 6.
  static const LedgerLayout layout{
      {{"日付", 700, kRight},
       {"ＮＯ", 700, kRight},
       {"相手科目", TextColumnTwips(kAccountNameChars, kLedgerGridPoints), kLeft},
       {"摘要", 3400, kLeft},
       {"借方金額", 1500, kRight},
       {"貸方金額", 1500, kRight},
       {"残高", 1500, kRight},
       {"", 0, kRight}},  // spare column, never filled nor printed
      {"日付", "伝票NO", "相手科目", "摘要", "借方金額", "貸方金額", "残高", ""},
      0, 1, 2, -1, 3, 4, 5, 6,
      PrintLayout{"",
                  4000,
                  {{0, 900, kRightCut, 4},
                   {1, 1600, kRightCut, 4},
                   {2, 2300, kCut, 9},
                   {3, 4000, kCut, 22},
                   {4, 7000, kRightCut, 11},
                   {5, 8500, kRightCut, 11},
                   {6, 10000, kRightCut, 11}},
                  false,
                  5}};
  return layout;
}

const LedgerLayout& TaxedLedger() {
  // Here the tax class takes column 3 and every later field moves one column right, so all eight
  // columns are filled and printed.
  static const LedgerLayout layout{
      {{"日付", 700, kRight},
       {"ＮＯ", 700, kRight},
       {"相手科目", TextColumnTwips(kAccountNameChars, kLedgerGridPoints), kLeft},
       {"消費税", 800, kLeft},
       {"摘要", 3500, kLeft},
       {"借方金額", 1500, kRight},
       {"貸方金額", 1500, kRight},
       {"残高", 1500, kRight}},
      {"日付", "伝票NO", "相手科目", "消費税", "摘要", "借方金額", "貸方金額", "残高"},
      0, 1, 2, 3, 4, 5, 6, 7,
      PrintLayout{"",
                  3500,
                  {{0, 900, kRightCut, 4},
                   {1, 1500, kRightCut, 4},
                   {2, 2100, kCut, 8},
                   {3, 3300, kCut, 4},
                   {4, 4200, kCut, 22},
                   {5, 7200, kRightCut, 11},
                   {6, 8600, kRightCut, 11},
                   {7, 10000, kRightCut, 11}},
                  false,
                  3}};
  return layout;
}

}  // namespace ledgerdesk
