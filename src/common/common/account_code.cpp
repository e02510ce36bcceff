/*
 * Maps code text to table and row and back, taking each table's base from
 * AccountCodeValueOfRow(table, 0) so that the constexpr formula serves both directions.
 */
#include "common/account_code.h"

#include "common/errors.h"

namespace ledgerdesk {
namespace {

// Only the row count is kept here; the base comes from AccountCodeValueOfRow.
struct TableRange {
  AccountTable table;
  int rows;
};

constexpr TableRange kRanges[] = {
    {AccountTable::BalanceSheetLeft, kBalanceSheetRows},
    {AccountTable::BalanceSheetRight, kBalanceSheetRows},
    {AccountTable::ProfitAndLoss, kProfitAndLossRows},
};

const TableRange& RangeOf(AccountTable table) {
  for (const auto& range : kRanges) {
    if (range.table == table) return range;
  }
  throw ProgrammingError("unknown account table");
}

}  // namespace

std::optional<AccountRow> RowOfAccountCode(std::string_view codeText) {
  // Anything not three characters, or starting with 0, finds no row, so "0100" and " 100" give
  // none.
  if (codeText.size() != 3 || codeText[0] < '1' || codeText[0] > '9') return std::nullopt;
  int code = 0;
  for (char c : codeText) {
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
  }
  if (code % 10 != 0) return std::nullopt;
  for (const auto& range : kRanges) {
    const int codeOfRow0 = AccountCodeValueOfRow(range.table, 0);
    const int row = (code - codeOfRow0) / 10;
    // Example: "700" gives rows 61 and 31 against bases 90 and 390, both past the limit, then row
    // 1 against base 690.
    if (code > codeOfRow0 && row >= 1 && row <= range.rows) return AccountRow{range.table, row};
  }
  return std::nullopt;
}

std::string AccountCodeOfRow(AccountTable table, int row) {
  const auto& range = RangeOf(table);
  // Rows start at 1; row 0 only supplies the base and is refused here.
  if (row < 1 || row > range.rows) {
    throw ProgrammingError("account row out of range: " + std::to_string(row));
  }
  return std::to_string(AccountCodeValueOfRow(table, row));
}

}  // namespace ledgerdesk
