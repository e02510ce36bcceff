#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_table.h"
#include "platform/grid_columns.h"
#include "platform/print_columns.h"

namespace ledgerdesk {

// The four account tables of the two books: the opening balance sheet
// (balance-sheet accounts with opening balances) and the profit-and-loss
// account list. The plain and the taxed table of each kind follow the same
// rules; a layout says where each book keeps its columns.

using TableColumn = GridColumn;

// The longest name a user may give an account, in characters: as long as the
// longest name a balance sheet shows, "青色申告特別控除前の所得金額". The
// name boxes of the account screens hold no more, and every grid that shows
// account names has room for a name this long.
inline constexpr int kAccountNameChars = 14;
// The longest preset name of a profit-and-loss line, in characters:
// "土地を取得するために要した負債の利子の額", which the profit-and-loss
// statements have room for.
inline constexpr int kPLLineNameChars = 20;
// The widths of columns that show account names in a grid of the 9-point
// face: the longest name a user may give, and the longest preset name of a
// profit-and-loss line.
inline constexpr int kAccountNameTwips = TextColumnTwips(kAccountNameChars);
inline constexpr int kPLLineNameTwips = TextColumnTwips(kPLLineNameChars);

// One side of the balance sheet: the columns of its code, name, tax class
// (-1 in the plain book) and opening balance.
struct BalanceSheetSide {
  int code;
  int name;
  int taxClass;
  int amount;
};

// ---------------------------------------------------------------------------
// Opening balance sheet: 26 rows (header, accounts 1-24, totals 25); the left
// side holds the assets (code 90 + 10 * row), the right side the liabilities
// and capital (code 390 + 10 * row).

inline constexpr int kOpeningBalanceRows = 26;
inline constexpr int kTotalsRow = 25;
inline constexpr int kLastAccountRow = 24;
// Rows whose opening balance is fixed at "0" and outside the totals:
// 事業主貸 on the left, 事業主借 and the year's income on the right.
inline constexpr int kOwnerDrawingsRow = 24;
inline constexpr int kOwnerContributionsRow = 22;
inline constexpr int kPreDeductionIncomeRow = 24;
inline constexpr int kCapitalRow = 23;  // 元入金

struct OpeningBalanceLayout {
  std::vector<TableColumn> columns;
  BalanceSheetSide left;
  BalanceSheetSide right;
  // Preset names of rows 1-25; "" where the user names the account.
  std::array<std::string_view, kTotalsRow> leftNames;
  std::array<std::string_view, kTotalsRow> rightNames;
  // Default tax classes of rows 1-24 (empty in the plain book).
  std::array<std::string_view, kLastAccountRow> leftClasses;
  std::array<std::string_view, kLastAccountRow> rightClasses;
  // The codes the name list offers, and the codes the opening-balance (and
  // tax-class) lists offer, in list order.
  std::vector<std::string> nameCodes;
  std::vector<std::string> amountCodes;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
  bool Taxed() const { return left.taxClass >= 0; }
};

const OpeningBalanceLayout& PlainOpeningBalances();
const OpeningBalanceLayout& TaxedOpeningBalances();

// The plain book's balance sheets on paper, its opening balances and its
// monthly statement alike (grid columns code, name, balance of the left side,
// then of the right): codes right-aligned in five characters, names cut after
// 9, balances in eleven (a longer balance prints whole), under the title at
// X 2200.
PrintLayout PlainBalanceSheetPrint(std::string title);

// The cells an opening balance sheet starts from: headers, codes, preset
// names, default classes and the three "0" balances. Other cells are not
// touched.
void WriteOpeningBalanceDefaults(CellTable& table, const OpeningBalanceLayout& layout);

struct CellRef {
  int row;
  int col;
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// Which column of a side a registration writes.
enum class BalanceSheetField { Name, TaxClass, Amount };

// The cell that registering `code` writes: the code must be, as exact text,
// one of `accepted` and name an account row (1-24) of either side; the totals
// codes 340 and 640, an empty selection or any other text find none.
std::optional<CellRef> OpeningBalanceCell(const OpeningBalanceLayout& layout,
                                          const std::vector<std::string>& accepted,
                                          std::string_view code, BalanceSheetField field);

struct OpeningTotals {
  std::int32_t left;
  std::int32_t right;
};

// The totals of "保　存": the left side's rows 1-23, the right side's rows
// 1-21 and 23 (事業主貸, 事業主借 and the year's income stay out). Every cell
// is read before anything is summed: an empty cell counts as 0, a fraction
// goes to the nearest whole yen (halves to even). Throws NotANumberError,
// OutOfRangeError or OverflowError.
OpeningTotals SumOpeningBalances(const CellTable& table, const OpeningBalanceLayout& layout);

// An opening-balance cell as whole yen: "" (or blanks only) is 0.
std::int32_t OpeningBalanceOf(std::string_view cellText);
// The same cell as the exact value it shows, fraction kept: "" is 0.
double OpeningBalanceValue(std::string_view cellText);

// The warning that the two sides do not agree.
inline constexpr std::string_view kUnbalancedWarning = "貸借があいません";

// ---------------------------------------------------------------------------
// Profit-and-loss account list: 25 rows (header, lines 1-24, code
// 690 + 10 * row). Six lines are named by the user.

inline constexpr int kPLAccountRows = 25;

// The 24 lines' preset names; "" for the user-named lines.
extern const std::array<std::string_view, 24> kPLLineNames;
// The user-named lines' codes, in list order, and their rows.
inline constexpr std::array<std::string_view, 6> kUserNamedPLCodes = {"720", "810", "820",
                                                                      "830", "840", "850"};

struct PLAccountLayout {
  std::vector<TableColumn> columns;
  int code;
  int name;
  int taxClass;  // -1 in the plain book
  // Default tax classes of lines 1-24 (empty in the plain book).
  std::array<std::string_view, 24> classes;
  PrintLayout print;

  int Cols() const { return static_cast<int>(columns.size()); }
  bool Taxed() const { return taxClass >= 0; }
};

const PLAccountLayout& PlainPLAccounts();
const PLAccountLayout& TaxedPLAccounts();

// The cells a profit-and-loss account list starts from: headers, codes,
// preset names and default classes.
void WritePLAccountDefaults(CellTable& table, const PLAccountLayout& layout);

// The row of a user-named line's code (exact text), or none.
std::optional<int> UserNamedPLRow(std::string_view code);

}  // namespace ledgerdesk
