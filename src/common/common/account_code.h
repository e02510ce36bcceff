#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledgerdesk {

// An account is a three-digit code, a multiple of 10, held as text and
// compared as exact text. The code also fixes the account's row in its table:
//   balance sheet, left side (assets)          code = 90 + 10 * row   (100..340)
//   balance sheet, right side (liabilities)    code = 390 + 10 * row  (400..640)
//   profit-and-loss lines                      code = 690 + 10 * row  (700..930)
// Row 25 of the balance sheet (340, 640) is the totals row.
enum class AccountTable { BalanceSheetLeft, BalanceSheetRight, ProfitAndLoss };

struct AccountRow {
  AccountTable table;
  int row;
  friend bool operator==(const AccountRow&, const AccountRow&) = default;
};

inline constexpr int kBalanceSheetRows = 25;  // data rows, totals row included
inline constexpr int kProfitAndLossRows = 24;

// The row of a code text, exactly as written ("100", not "0100" or " 100").
std::optional<AccountRow> RowOfAccountCode(std::string_view codeText);

// The code text of a table row (row 1..25 or 1..24).
std::string AccountCodeOfRow(AccountTable table, int row);

// The same code as a number, for checks the compiler makes (row unchecked).
constexpr int AccountCodeValueOfRow(AccountTable table, int row) {
  const int codeOfRow0 = table == AccountTable::BalanceSheetLeft    ? 90
                         : table == AccountTable::BalanceSheetRight ? 390
                                                                    : 690;
  return codeOfRow0 + 10 * row;
}

}  // namespace ledgerdesk
