#include "ledger/ledger_grid.h"

#include <string>

namespace ledgerdesk {
namespace {

constexpr auto kRight = ColumnAlignment::RightCenter;
constexpr auto kLeft = ColumnAlignment::LeftCenter;

}  // namespace

const LedgerLayout& PlainLedger() {
  static const LedgerLayout layout{
      {"日付", "日付", 700, kRight},
      {"ＮＯ", "伝票NO", 700, kRight},
      {"相手科目", "相手科目", 1500, kLeft},
      {"摘要", "摘要", 3400, kLeft},
      {"借方金額", "借方金額", 1500, kRight},
      {"貸方金額", "貸方金額", 1500, kRight},
      {"残高", "残高", 1500, kRight},
      {"", "", 0, kRight},  // spare column, never filled
  };
  return layout;
}

const LedgerLayout& TaxedLedger() {
  static const LedgerLayout layout{
      {"日付", "日付", 700, kRight},
      {"ＮＯ", "伝票NO", 700, kRight},
      {"相手科目", "相手科目", 1500, kLeft},
      {"消費税", "消費税", 800, kLeft},
      {"摘要", "摘要", 3500, kLeft},
      {"借方金額", "借方金額", 1500, kRight},
      {"貸方金額", "貸方金額", 1500, kRight},
      {"残高", "残高", 1500, kRight},
  };
  return layout;
}

void LayOutLedgerGrid(Grid& grid, const LedgerLayout& layout) {
  const int cols = static_cast<int>(layout.size());
  grid.setTextMatrix(0, 1, std::string(layout[1].header));
  for (int col = 0; col < cols; ++col) {
    if (col != 1) grid.setTextMatrix(0, col, std::string(layout[static_cast<std::size_t>(col)].header));
  }
  for (int col = 0; col < cols; ++col) {
    grid.setColAlignment(col, layout[static_cast<std::size_t>(col)].alignment);
  }
  for (int col = 0; col < cols; ++col) {
    grid.setColWidth(col, layout[static_cast<std::size_t>(col)].width);
  }
}

}  // namespace ledgerdesk
