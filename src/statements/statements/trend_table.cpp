/*
 * Derives the column headers and widths of a book's month-by-month table from its
 * TrendTableLayout, which StatementPartsOf(book) picks. ColumnsOf is the one place headers and
 * widths are built, so the frame WriteTrendTableFrame writes and the widths TrendColumnWidths
 * returns always match. MonthColumn puts January right after code and name, or after the class
 * column too when the layout has one.
 */
#include "statements/trend_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "books/account_tables.h"
#include "common/account_code.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {
namespace {

constexpr std::array<std::string_view, 12> kMonthHeaders = {
    "１月", "２月", "３月", "４月", "５月", "６月",
    "７月", "８月", "９月", "１０月", "１１月", "１２月"};

// Headers and widths run column by column and have the same length; the legend's name and code are
// always the last two columns.
struct TrendColumns {
  std::vector<std::string_view> headers;  // row 0, column by column
  std::vector<int> widths;
  int legendName;
  int legendCode;
};

TrendColumns ColumnsOf(const TrendTableLayout& layout) {
  TrendColumns columns;
  columns.headers = {"コード番号", "勘定科目"};
  if (layout.classColumn) columns.headers.push_back("消費税");
  columns.headers.insert(columns.headers.end(), kMonthHeaders.begin(), kMonthHeaders.end());
  columns.headers.push_back("勘定科目");
  columns.headers.push_back(layout.legendCodeHeader);
  // The columns before January: 2 for the plain layout, 3 for the taxed one. otherWidths is split
  // there, so the taxed {500, name, 0, name, 500} gives 500, name, 0, then twelve 900s, then name,
  // 500: 17 widths for 17 headers.
  const std::size_t firstMonth = static_cast<std::size_t>(layout.MonthColumn(1));
  columns.widths.assign(layout.otherWidths.begin(),
                        layout.otherWidths.begin() + static_cast<std::ptrdiff_t>(firstMonth));
  columns.widths.insert(columns.widths.end(), kMonthHeaders.size(), layout.monthWidth);
  columns.widths.insert(columns.widths.end(),
                        layout.otherWidths.begin() + static_cast<std::ptrdiff_t>(firstMonth),
                        layout.otherWidths.end());
  // Taxed: 17 headers put the legend code at 16 and its name at 15; plain: 15 and 14.
  columns.legendCode = static_cast<int>(columns.headers.size()) - 1;
  columns.legendName = columns.legendCode - 1;
  return columns;
}

}  // namespace

int TrendTableLayout::MonthColumn(int month) const {
  // Taxed: month 1 is column 3 and month 12 column 14. Plain: columns 2 to 13.
  const int january = classColumn ? 3 : 2;
  return january + month - 1;
}

const TrendTableLayout& PlainTrendTable() {
  // The grid's own widths but for the names.
  static const TrendTableLayout layout{.classColumn = false,
                                       .legendCodeHeader = "コード番号",
                                       .monthWidth = kDefaultColWidth,
                                       .otherWidths = {kDefaultColWidth, kPLLineNameTwips,
                                                       kPLLineNameTwips, kDefaultColWidth},
                                       .bareLaterFirstMonth = true};
  return layout;
}

const TrendTableLayout& TaxedTrendTable() {
  // The class column gets width 0 in otherWidths.
  static const TrendTableLayout layout{.classColumn = true,
                                       .legendCodeHeader = "コード",
                                       .monthWidth = 900,
                                       .otherWidths = {500, kPLLineNameTwips, 0,
                                                       kPLLineNameTwips, 500},
                                       .bareLaterFirstMonth = false};
  return layout;
}

int TrendMonthColumn(Book book, int month) {
  return StatementPartsOf(book).trend.MonthColumn(month);
}

std::vector<int> TrendMonthColumns(Book book) {
  std::vector<int> columns;
  // The month count comes from the header table, so the result always has twelve columns.
  for (int month = 1; month <= static_cast<int>(kMonthHeaders.size()); ++month) {
    columns.push_back(TrendMonthColumn(book, month));
  }
  return columns;
}

void WriteTrendTableFrame(CellTable& table, Book book) {
  const TrendColumns columns = ColumnsOf(StatementPartsOf(book).trend);
  for (int col = 0; col < static_cast<int>(columns.headers.size()); ++col) {
    table.setTextMatrix(0, col, std::string(columns.headers[static_cast<std::size_t>(col)]));
  }
  for (int row = 1; row <= kProfitAndLossRows; ++row) {
    table.setTextMatrix(row, columns.legendCode,
                        AccountCodeOfRow(AccountTable::ProfitAndLoss, row));
  }
  // The user-named lines have no fixed name to show.
  for (int row = 1; row <= kProfitAndLossRows; ++row) {
    // Lines with an empty name keep whatever their legend cell already holds.
    const std::string_view name = kPLLineNames[static_cast<std::size_t>(row - 1)];
    if (!name.empty()) table.setTextMatrix(row, columns.legendName, std::string(name));
  }
}

std::vector<int> TrendColumnWidths(Book book) {
  return ColumnsOf(StatementPartsOf(book).trend).widths;
}

}  // namespace ledgerdesk
