#include "books/account_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "common/account_code.h"
#include "common/account_kind.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

// Fixed names. The account tables write some of them differently ("現　金",
// "建物付属設備", "礼金・権利金・更新料"); journal rows and ledgers carry these.
using NameTable = std::map<int, std::string_view>;

const NameTable kSharedFixedNames = {
    {100, "現金"},           {110, "普通預金"},   {120, "定期預金"},     {130, "その他の預金"},
    {140, "受取手形"},       {150, "未収賃貸料"}, {160, "未収金"},       {170, "有価証券"},
    {180, "前払金"},         {190, "貸付金"},     {200, "建物"},         {210, "建物附属設備"},
    {220, "構築物"},         {230, "船舶"},       {240, "工具器具備品"}, {250, "土地"},
    {260, "借地権"},         {270, "公共施設負担金"}, {400, "借入金"},   {410, "未払金"},
    {420, "保証金・敷金"},   {610, "事業主借"},   {620, "元入金"},       {700, "賃貸料"},
    {710, "礼金・権利金等"}, {740, "租税公課"},   {750, "損害保険料"},   {760, "修繕費"},
    {770, "減価償却費"},     {780, "借入金利子"}, {790, "地代家賃"},     {800, "給料賃金"},
    {860, "その他の経費"},   {890, "専従者給与"}};

// A book that keeps consumption tax fixes its tax accounts, which the plain
// book leaves to the user.
const NameTable& FixedNames(Book book) {
  static const NameTable plain = kSharedFixedNames;
  static const NameTable taxed = [] {
    NameTable names = kSharedFixedNames;
    names.emplace(kInputTaxAccountCode, "仮払消費税");
    names.emplace(kOutputTaxAccountCode, "仮受消費税");
    return names;
  }();
  return PartsOf(book).keepsTax ? taxed : plain;
}

// 事業主貸: the debit side names itself; the credit side reads the table's
// row 24, which the account screens preset and do not let the user rename.
constexpr int kOwnerDrawingsCode = 330;
constexpr std::string_view kOwnerDrawingsName = "事業主貸";

// Where the user's choice of class beats the account table's on the debit
// side: buildings and equipment (bought with or without tax) and the
// user-named income line.
bool UserChoosesDebitClass(int code) {
  return (code >= 200 && code <= 240) || code == 720;
}

}  // namespace

AccountChart::AccountChart(Book book, const CellTable& openingBalances,
                           const CellTable& plAccounts)
    : book_(book), openingBalances_(openingBalances), plAccounts_(plAccounts) {}

const std::vector<int>& AccountChart::Codes() {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    auto add = [&all](int first, int last) {
      for (int code = first; code <= last; code += 10) all.push_back(code);
    };
    add(100, 330);
    add(400, 620);
    add(700, 720);
    add(740, 860);
    add(890, 890);
    return all;
  }();
  return codes;
}

bool AccountChart::Names(int code) {
  const auto& codes = Codes();
  return std::binary_search(codes.begin(), codes.end(), code);
}

std::optional<int> AccountChart::ExactCode(std::string_view codeText) {
  const std::optional<double> value = TryToDouble(codeText);
  if (!value || std::floor(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<AccountChart::Cell> AccountChart::NameCell(int code) const {
  const auto row = RowOfAccountCode(std::to_string(code));
  if (!row) return std::nullopt;
  switch (row->table) {
    case AccountTable::BalanceSheetLeft:
      return Cell{&openingBalances_, row->row, PartsOf(book_).openingBalances.left.name};
    case AccountTable::BalanceSheetRight:
      return Cell{&openingBalances_, row->row, PartsOf(book_).openingBalances.right.name};
    case AccountTable::ProfitAndLoss:
      return Cell{&plAccounts_, row->row, PartsOf(book_).plAccounts.name};
  }
  return std::nullopt;
}

std::optional<std::string> AccountChart::Name(int code, JournalSide side) const {
  if (!Names(code)) return std::nullopt;
  const NameTable& fixedNames = FixedNames(book_);
  if (const auto fixed = fixedNames.find(code); fixed != fixedNames.end()) {
    return std::string(fixed->second);
  }
  if (code == kOwnerDrawingsCode && side == JournalSide::Debit) {
    return std::string(kOwnerDrawingsName);
  }
  const auto cell = NameCell(code);
  if (!cell) return std::nullopt;
  return cell->table->TextMatrix(cell->row, cell->col);
}

std::optional<std::string> AccountChart::TaxClass(int code, JournalSide side) const {
  if (!PartsOf(book_).keepsTax || !Names(code)) return std::nullopt;
  if (side == JournalSide::Debit && UserChoosesDebitClass(code)) return std::nullopt;
  const auto row = RowOfAccountCode(std::to_string(code));
  if (!row) return std::nullopt;
  const OpeningBalanceLayout& opening = PartsOf(book_).openingBalances;
  switch (row->table) {
    case AccountTable::BalanceSheetLeft:
      return openingBalances_.TextMatrix(row->row, opening.left.taxClass);
    case AccountTable::BalanceSheetRight:
      return openingBalances_.TextMatrix(row->row, opening.right.taxClass);
    case AccountTable::ProfitAndLoss:
      return plAccounts_.TextMatrix(row->row, PartsOf(book_).plAccounts.taxClass);
  }
  return std::nullopt;
}

}  // namespace ledgerdesk
