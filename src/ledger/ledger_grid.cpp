/*
 * Holds the two ledger grid layouts as function-local statics, built once on first call and
 * returned by reference, so a caller's reference stays valid for the program's run. Each pairs the
 * column headers, widths and alignments with the headers used after a clear.
 */
#include "ledger/ledger_grid.h"

#include <string>

namespace ledgerdesk {
namespace {

constexpr auto kRight = ColumnAlignment::RightCenter;
constexpr auto kLeft = ColumnAlignment::LeftCenter;

}  // namespace

const LedgerLayout& PlainLedger() {
  static const LedgerLayout layout{
      {{"日付", 700, kRight},
       {"ＮＯ", 700, kRight},
       {"相手科目", 1500, kLeft},
       {"摘要", 3400, kLeft},
       {"借方金額", 1500, kRight},
       {"貸方金額", 1500, kRight},
       {"残高", 1500, kRight},
       {"", 0, kRight}},  // spare column, never filled
      {"日付", "伝票NO", "相手科目", "摘要", "借方金額", "貸方金額", "残高", ""}};
  return layout;
}

const LedgerLayout& TaxedLedger() {
  // The taxed layout keeps eight columns by adding a consumption-tax column after the
  // counter-account and dropping the plain layout's empty spare one.
  static const LedgerLayout layout{
      {{"日付", 700, kRight},
       {"ＮＯ", 700, kRight},
       {"相手科目", 1500, kLeft},
       {"消費税", 800, kLeft},
       {"摘要", 3500, kLeft},
       {"借方金額", 1500, kRight},
       {"貸方金額", 1500, kRight},
       {"残高", 1500, kRight}},
      {"日付", "伝票NO", "相手科目", "消費税", "摘要", "借方金額", "貸方金額", "残高"}};
  return layout;
}

void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout) {
  LayOutColumns(grid, layout.columns);
}

}  // namespace ledgerdesk
