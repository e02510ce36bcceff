/*
 * Tells held journal rows from empty ones: a row holds an entry when any of its cells is not
 * empty.
 */
#include "books/journal_entries.h"

#include "books/journal_layout.h"

namespace ledgerdesk {

bool HoldsEntry(const CellTable& journal, int row) {
  for (const std::string& cell : journal.RowCells(row)) {
    if (!cell.empty()) return true;
  }
  return false;
}

int NumberAfterLastEntry(const CellTable& journal) {
  // Scanning from row 5999 down stops at the first held row, so gaps below it are not reused; an
  // empty journal gives 1.
  for (int row = kLastVoucherNo; row >= 1; --row) {
    if (HoldsEntry(journal, row)) return row + 1;
  }
  return 1;
}

}  // namespace ledgerdesk
