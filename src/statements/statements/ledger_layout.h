#pragma once

#include <string_view>
#include <vector>

#include "platform/grid_columns.h"
#include "platform/print_columns.h"

namespace ledgerdesk {

// The face size of both ledgers' grids, in points.
inline constexpr double kLedgerGridPoints = 11.25;

// The columns of a ledger's grid, what each listed row holds where, and how
// the ledger prints. Column 1 is headed "ＮＯ" on a new screen and "伝票NO"
// once the listing has been cleared.
struct LedgerLayout {
  std::vector<GridColumn> columns;
  std::vector<std::string_view> headersAfterClear;
  int date, voucherNo, otherAccount;
  int taxClass;  // -1 in the plain book
  int description, debit, credit, balance;
  PrintLayout print;  // the title is the name label's text and "勘定"

  int Cols() const { return static_cast<int>(columns.size()); }
};

const LedgerLayout& PlainLedger();
const LedgerLayout& TaxedLedger();

}  // namespace ledgerdesk
