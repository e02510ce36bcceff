#pragma once

#include <vector>

#include "books/book.h"
#include "platform/grid_columns.h"

namespace ledgerdesk {

// The journal of one book lives in a grid of 6000 rows: row 0 the header,
// row r the entry whose number is r. So a book holds at most 5999 entries.
inline constexpr int kJournalRows = 6000;
inline constexpr int kLastVoucherNo = kJournalRows - 1;

using JournalColumn = GridColumn;

// Column positions of one book's journal; -1 where the book has no such column.
struct JournalLayout {
  Book book;
  std::vector<JournalColumn> columns;
  int voucherNo, entryDate, debitCode, debitName, debitTaxClass;
  int creditCode, creditName, creditTaxClass, amount, description;

  int Cols() const { return static_cast<int>(columns.size()); }
};

const JournalLayout& PlainJournal();
const JournalLayout& TaxedJournal();

}  // namespace ledgerdesk
