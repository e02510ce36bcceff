/*
 * Builds the plain and the taxed layouts of the opening balance sheet and of the profit-and-loss
 * list, writes their default cells, finds the cell a registered code goes to, and sums the opening
 * balances. Each layout is made once by its Make function into a function-local static and handed
 * out by reference. The taxed layouts add a tax-class column and start from the same name arrays,
 * then fix a few rows. Row codes are not stored in the layouts: AccountCodeOfRow gives them, and
 * RowOfAccountCode maps a code back for OpeningBalanceCell.
 */
#include "books/account_tables.h"

#include <utility>

#include "common/account_code.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "common/tax.h"

namespace ledgerdesk {
namespace {

// The summed rows of each side.
constexpr int kLastSummedLeftRow = 23;
// The left side leaves out only its row 24. The right side stops at 21 because row 23
// (kCapitalRow) is added back separately, which leaves rows 22 and 24 out.
constexpr int kLastSummedRightRow = 21;

// Codes from `first` to `last` in steps of 10, appended to `codes`.
void AddCodes(std::vector<std::string>& codes, int first, int last) {
  // Example: first 280 and last 320 append "280", "290", "300", "310", "320"; a first above last
  // appends nothing.
  for (int code = first; code <= last; code += 10) codes.push_back(std::to_string(code));
}

// Ranges are appended in the order given, so the list order is the range order.
std::vector<std::string> Codes(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<std::string> codes;
  for (const auto& [first, last] : ranges) AddCodes(codes, first, last);
  return codes;
}

// The account names both books share, with "" for the rows that either book
// leaves to the user; each layout then fills in its own fixed rows.
constexpr std::array<std::string_view, kTotalsRow> kLeftNames = {
    "現　金",   "普通預金",     "定期預金", "その他の預金", "受取手形",       "未収賃貸料",
    "未収金",   "有価証券",     "前払金",   "貸付金",       "建　物",         "建物付属設備",
    "構築物",   "船　舶",       "工具器具備品", "土　地",   "借地権",         "公共施設負担金",
    "",         "",             "",         "",             "",               "事業主貸",
    "合　　計"};

constexpr std::array<std::string_view, kTotalsRow> kRightNames = {
    "借入金", "未払金", "保証金・敷金", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "",       "",       "",             "事業主借", "元入金", "青色申告特別控除前の所得金額", "合　計"};

constexpr std::array<std::string_view, kLastAccountRow> kTaxedLeftClasses = {
    kNotSubjectToTax, kNotSubjectToTax, kNotSubjectToTax, kNotSubjectToTax, kNotSubjectToTax,
    kNotSubjectToTax, kNotSubjectToTax, kTaxExempt,       kNotSubjectToTax, kNotSubjectToTax,
    kTaxable,         kTaxable,         kTaxable,         kTaxable,         kTaxable,
    kTaxExempt,       kTaxExempt,       kTaxable,         kNotSubjectToTax, kNotSubjectToTax,
    kNotSubjectToTax, kNotSubjectToTax, kNotSubjectToTax, kNotSubjectToTax};

std::array<std::string_view, kLastAccountRow> AllNotSubjectToTax() {
  std::array<std::string_view, kLastAccountRow> classes{};
  classes.fill(kNotSubjectToTax);
  return classes;
}

// Six columns and no tax-class column: each side's taxClass is -1, so WriteSide and
// OpeningBalanceCell skip classes, and the class arrays stay value-initialized. With left codes at
// 90 + 10 * row and right at 390 + 10 * row, name codes 280-320 are left rows 19-23 and 430-600
// are right rows 4-21, the rows the name arrays leave empty. The amount codes leave out 610 and
// 630, the fixed-zero rows 22 and 24 of the right side.
OpeningBalanceLayout MakePlainOpeningBalances() {
  OpeningBalanceLayout layout{
      .columns = {{"コードNO", 700},
                  {"勘定科目", kAccountNameTwips},
                  {"開始残高", 1500},
                  {"コードNO", 700},
                  {"勘定科目", 3000},
                  {"開始残高", 1500}},
      .left = {0, 1, -1, 2},
      .right = {3, 4, -1, 5},
      .leftNames = kLeftNames,
      .rightNames = kRightNames,
      .leftClasses = {},
      .rightClasses = {},
      .nameCodes = Codes({{280, 320}, {430, 600}}),
      .amountCodes = Codes({{100, 320}, {340, 340}, {400, 600}, {620, 620}}),
      .print = PlainBalanceSheetPrint("開始貸借対照表"),
  };
  return layout;
}

// Rows 19 on the left and 4 on the right become fixed tax accounts. Their codes, 280 and 430,
// therefore drop out of both code lists: the name ranges start at 290 and 440, and the amount
// ranges skip them.
OpeningBalanceLayout MakeTaxedOpeningBalances() {
  OpeningBalanceLayout layout{
      .columns = {{"ｺｰﾄﾞ", 700},
                  {"勘定科目", kAccountNameTwips},
                  {"消費税", 800},
                  {"開始残高", 1500},
                  {"ｺｰﾄﾞ", 700},
                  {"勘定科目", 3000},
                  {"消費税", 800},
                  {"開始残高", 1500}},
      .left = {0, 1, 2, 3},
      .right = {4, 5, 6, 7},
      .leftNames = kLeftNames,
      .rightNames = kRightNames,
      .leftClasses = kTaxedLeftClasses,
      .rightClasses = AllNotSubjectToTax(),
      .nameCodes = Codes({{290, 320}, {440, 600}}),
      .amountCodes =
          Codes({{100, 270}, {290, 320}, {340, 340}, {400, 420}, {440, 600}, {620, 620}}),
      .print = {"開始貸借対照表",
                4900,
                {{0, 1200, FieldKind::RightCut, 5},
                 {1, 2000, FieldKind::Cut, 9},
                 {2, 4000, FieldKind::Cut, 4},
                 {3, 5000, FieldKind::RightCut, 11},
                 {4, 6200, FieldKind::RightCut, 5},
                 {5, 7000, FieldKind::Cut, 9},
                 {6, 9000, FieldKind::Cut, 4},
                 {7, 10000, FieldKind::RightCut, 11}}},
  };
  // The taxed book keeps its consumption-tax accounts as fixed rows.
  layout.leftNames[19 - 1] = "仮払消費税";
  layout.rightNames[4 - 1] = "仮受消費税";
  return layout;
}

// Writes row 0 only, one header per column; a column with an empty header, like the taxed list's
// fourth, gets empty text.
void WriteHeaders(CellTable& table, const std::vector<TableColumn>& columns) {
  for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
    table.setTextMatrix(0, col, std::string(columns[static_cast<std::size_t>(col)].header));
  }
}

// For rows 1-25, the code is always written. The name is written only where the array has one, so
// names the user gave stay. The class is written only for rows 1-24, and only when the side has a
// class column.
void WriteSide(CellTable& cells, const BalanceSheetSide& side, AccountTable table,
                const std::array<std::string_view, kTotalsRow>& names,
                const std::array<std::string_view, kLastAccountRow>& classes) {
  for (int row = 1; row <= kTotalsRow; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    cells.setTextMatrix(row, side.code, AccountCodeOfRow(table, row));
    if (!names[index].empty()) cells.setTextMatrix(row, side.name, std::string(names[index]));
    if (side.taxClass >= 0 && row <= kLastAccountRow) {
      cells.setTextMatrix(row, side.taxClass, std::string(classes[index]));
    }
  }
}

// Each cell goes through OpeningBalanceOf, so blank cells count as 0 and other text is parsed by
// ToInt32; RunningYenSum does the adding.
std::int32_t SumRows(const CellTable& cells, int col,
                     std::initializer_list<std::pair<int, int>> rows) {
  RunningYenSum sum;
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      sum.AddWhole(OpeningBalanceOf(cells.TextMatrix(row, col)));
    }
  }
  return sum.Value();
}

// An empty view is blank too, since find_first_not_of then returns npos. Only ASCII spaces count
// as blank: a tab or a full-width space is not.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

// 2200 is the title's X. Each field's last number is its width in characters, as the header gives
// it: code 5, name 9, balance 11.
PrintLayout PlainBalanceSheetPrint(std::string title) {
  return {std::move(title),
          2200,
          {{0, 900, FieldKind::RightCut, 5},
           {1, 1900, FieldKind::Cut, 9},
           {2, 3600, FieldKind::RightCut, 11},
           {3, 5100, FieldKind::RightCut, 5},
           {4, 6100, FieldKind::Cut, 9},
           {5, 7800, FieldKind::RightCut, 11}}};
}

// Built on the first call and kept for the program's life; a function-local static is initialized
// once even with concurrent callers.
const OpeningBalanceLayout& PlainOpeningBalances() {
  static const OpeningBalanceLayout layout = MakePlainOpeningBalances();
  return layout;
}

const OpeningBalanceLayout& TaxedOpeningBalances() {
  static const OpeningBalanceLayout layout = MakeTaxedOpeningBalances();
  return layout;
}

// WriteSide writes no amounts, so only the three fixed rows get "0"; every other balance cell
// keeps what it held.
void WriteOpeningBalanceDefaults(CellTable& cells, const OpeningBalanceLayout& layout) {
  WriteHeaders(cells, layout.columns);
  WriteSide(cells, layout.left, AccountTable::BalanceSheetLeft, layout.leftNames,
            layout.leftClasses);
  WriteSide(cells, layout.right, AccountTable::BalanceSheetRight, layout.rightNames,
            layout.rightClasses);
  cells.setTextMatrix(kOwnerDrawingsRow, layout.left.amount, "0");
  cells.setTextMatrix(kOwnerContributionsRow, layout.right.amount, "0");
  cells.setTextMatrix(kPreDeductionIncomeRow, layout.right.amount, "0");
}

// Four checks each return none: the code is not in accepted as exact text; RowOfAccountCode does
// not know it or gives a profit-and-loss row; the row is above 24; or the field's column is -1.
// Example: "110" with Amount in the taxed layout gives left row 2, column 3.
std::optional<CellRef> OpeningBalanceCell(const OpeningBalanceLayout& layout,
                                          const std::vector<std::string>& accepted,
                                          std::string_view code, BalanceSheetField field) {
  bool listed = false;
  // A linear scan; once listed is true it stays true, so duplicate entries in accepted change
  // nothing.
  for (const std::string& item : accepted) listed = listed || item == code;
  if (!listed) return std::nullopt;
  const std::optional<AccountRow> account = RowOfAccountCode(code);
  if (!account || account->table == AccountTable::ProfitAndLoss) return std::nullopt;
  const int row = account->row;
  if (row > kLastAccountRow) return std::nullopt;
  const BalanceSheetSide& side =
      account->table == AccountTable::BalanceSheetLeft ? layout.left : layout.right;
  const int col = field == BalanceSheetField::Name       ? side.name
                  : field == BalanceSheetField::TaxClass ? side.taxClass
                                                         : side.amount;
  if (col < 0) return std::nullopt;
  return CellRef{row, col};
}

std::int32_t OpeningBalanceOf(std::string_view cellText) {
  // Blank text short-circuits to 0, so ToInt32 only ever parses text that has something other than
  // spaces.
  return IsBlank(cellText) ? 0 : ToInt32(cellText);
}

double OpeningBalanceValue(std::string_view cellText) {
  return IsBlank(cellText) ? 0.0 : ToDouble(cellText);
}

// Left rows 1-23 give its total. The right gets rows 1-21 plus row 23, so the fixed-zero rows (24
// on the left, 22 and 24 on the right) stay out of both.
OpeningTotals SumOpeningBalances(const CellTable& cells, const OpeningBalanceLayout& layout) {
  const std::int32_t left = SumRows(cells, layout.left.amount, {{1, kLastSummedLeftRow}});
  const std::int32_t right =
      SumRows(cells, layout.right.amount, {{1, kLastSummedRightRow}, {kCapitalRow, kCapitalRow}});
  return {left, right};
}

// ---------------------------------------------------------------------------

const std::array<std::string_view, 24> kPLLineNames = {
    "賃貸料",     "礼金・権利金・更新料", "",         "計",
    "租税公課",   "損害保険料",           "修繕費",   "減価償却費",
    "借入金利子", "地代家賃",             "給料賃金", "",
    "",           "",                     "",         "",
    "その他の経費", "計",                 "差引金額", "専従者給与",
    "青色申告特別控除前の所得金額", "青色申告特別控除額", "所得金額",
    "土地を取得するために要した負債の利子の額"};

namespace {

// In row order. Rows 4, 18, 19 and 21-24 carry no class.
constexpr std::array<std::string_view, 24> kTaxedPLClasses = {
    kTaxable,   kTaxable,   kTaxable,   "",         kTaxExempt, kTaxExempt, kTaxable,   kTaxExempt,
    kTaxExempt, kTaxable,   kTaxExempt, kTaxable,   kTaxable,   kTaxable,   kTaxable,   kTaxable,
    kTaxable,   "",         "",         kTaxExempt, "",         "",         "",         ""};

// taxClass -1 makes Taxed() false, so WritePLAccountDefaults writes no classes.
PLAccountLayout MakePlainPLAccounts() {
  return {
      .columns = {{"コードNO", 700}, {"勘定科目", 5000}},
      .code = 0,
      .name = 1,
      .taxClass = -1,
      .classes = {},
      .print = {"損益計算書", 4900, {{0, 900, FieldKind::RightCut, 5}, {1, 1900, FieldKind::Cut, 16}}},
  };
}

// Four columns; the third holds the class, and the fourth, with width 0, has no print field.
PLAccountLayout MakeTaxedPLAccounts() {
  return {
      // The fourth column only carries what a loaded file's fourth cell held.
      .columns = {{"コードNO", 800}, {"勘定科目", 5000}, {"消費税", 800}, {"", 0}},
      .code = 0,
      .name = 1,
      .taxClass = 2,
      .classes = kTaxedPLClasses,
      .print = {"損益計算書",
                4900,
                {{0, 900, FieldKind::RightCut, 5},
                 {1, 1900, FieldKind::Cut, 16},
                 {2, 4900, FieldKind::Cut, 4}}},
  };
}

}  // namespace

const PLAccountLayout& PlainPLAccounts() {
  static const PLAccountLayout layout = MakePlainPLAccounts();
  return layout;
}

const PLAccountLayout& TaxedPLAccounts() {
  static const PLAccountLayout layout = MakeTaxedPLAccounts();
  return layout;
}

void WritePLAccountDefaults(CellTable& cells, const PLAccountLayout& layout) {
  WriteHeaders(cells, layout.columns);
  // Rows 1-24 (row < 25), with index row - 1 into the preset arrays; unlike WriteSide there is no
  // totals row. In the taxed list the class is written on every line, so lines whose default is ""
  // have their class cell cleared.
  for (int row = 1; row < kPLAccountRows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    cells.setTextMatrix(row, layout.code, AccountCodeOfRow(AccountTable::ProfitAndLoss, row));
    if (!kPLLineNames[index].empty()) {
      cells.setTextMatrix(row, layout.name, std::string(kPLLineNames[index]));
    }
    if (layout.Taxed()) {
      cells.setTextMatrix(row, layout.taxClass, std::string(layout.classes[index]));
    }
  }
}

// kRows pairs by position with kUserNamedPLCodes: "720" gives row 3, and "810" through "850" give
// rows 12-16. This matches 690 + 10 * row and the empty entries of kPLLineNames.
std::optional<int> UserNamedPLRow(std::string_view code) {
  constexpr std::array<int, 6> kRows = {3, 12, 13, 14, 15, 16};
  for (std::size_t i = 0; i < kUserNamedPLCodes.size(); ++i) {
    if (kUserNamedPLCodes[i] == code) return kRows[i];
  }
  return std::nullopt;
}

}  // namespace ledgerdesk
