#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// The entry number as its file holds it, exactly (a leading blank is kept);
// none for a missing file, an empty one, or a first line that is not a
// number the book writes there: a whole number from 1 to the full book's
// 6000 as the journal screens read it (blanks, text, 0, a number beyond the
// book or a byte-order mark before the digits are none).
std::optional<std::string> StoredVoucherNo(const std::filesystem::path& path);
// The same, where no number counts as a book that starts at entry 1.
std::string ReadVoucherNo(const std::filesystem::path& path);
void WriteVoucherNo(const std::filesystem::path& path, std::string_view voucherNo);

}  // namespace ledgerdesk
