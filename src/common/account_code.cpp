/*
 * Maps account code text to its table and row and back with one fixed base per table, code = base
 * + 10 * row; lookup takes exact three-digit text, and row-to-code throws for rows outside the
 * table.
 */
#include "common/account_code.h"

#include "common/errors.h"

namespace ledgerdesk {
namespace {

struct TableRange {
  AccountTable table;
  int base;  // code of row 0
  int rows;
};

constexpr TableRange kRanges[] = {
    {AccountTable::BalanceSheetLeft, 90, kBalanceSheetRows},
    {AccountTable::BalanceSheetRight, 390, kBalanceSheetRows},
    {AccountTable::ProfitAndLoss, 690, kProfitAndLossRows},
};

const TableRange& RangeOf(AccountTable table) {
  for (const auto& range : kRanges) {
    if (range.table == table) return range;
  }
  throw ProgrammingError("unknown account table");
}

}  // namespace

std::optional<AccountRow> RowOfAccountCode(std::string_view codeText) {
  if (codeText.size() != 3 || codeText[0] < '1' || codeText[0] > '9') return std::nullopt;
  int code = 0;
  for (char c : codeText) {
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
  }
  // Only multiples of 10 name an account.
  if (code % 10 != 0) return std::nullopt;
  // Example: "420" gives row 33 against base 90, past 25, then row 3 against base 390, so
  // BalanceSheetRight row 3.
  for (const auto& range : kRanges) {
    const int row = (code - range.base) / 10;
    if (code > range.base && row >= 1 && row <= range.rows) return AccountRow{range.table, row};
  }
  return std::nullopt;
}

std::string AccountCodeOfRow(AccountTable table, int row) {
  const auto& range = RangeOf(table);
  if (row < 1 || row > range.rows) {
    throw ProgrammingError("account row out of range: " + std::to_string(row));
  }
  // Row 25 of the left side gives 90 + 250 = 340.
  return std::to_string(range.base + 10 * row);
}

}  // namespace ledgerdesk
