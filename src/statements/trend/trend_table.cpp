/*
 * Builds the fixed parts of a month-by-month profit-and-loss table: the header row, the column
 * widths and the legend columns at the right. ColumnsOf works out each book's column layout, and
 * every other function here derives its columns from that layout or from the January offset. The
 * plain book has 16 columns: code, name, twelve months, legend name and legend code. The taxed
 * book has a tax-class column before the months, which makes 17.
 */
#include "statements/trend/trend_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/account_code.h"
#include "books/account_tables.h"

namespace ledgerdesk {
namespace {

constexpr std::array<std::string_view, 12> kMonthHeaders = {
    "１月", "２月", "３月", "４月", "５月", "６月",
    "７月", "８月", "９月", "１０月", "１１月", "１２月"};

constexpr int kTaxedMonthWidth = 900;

struct TrendColumns {
  std::vector<std::string_view> headers;  // row 0, column by column
  std::vector<int> widths;                // empty: the grid keeps its own
  int legendName;
  int legendCode;
};

// The taxed book's widths match its 17 headers one for one: 500 and 1200, then 0 for the tax class
// so it stays hidden, twelve months at 900, then 1000 and 500; the plain book sets no widths.
TrendColumns ColumnsOf(Book book) {
  TrendColumns columns;
  const bool taxed = book == Book::Taxed;
  columns.headers = {"コード番号", "勘定科目"};
  if (taxed) columns.headers.push_back("消費税");
  columns.headers.insert(columns.headers.end(), kMonthHeaders.begin(), kMonthHeaders.end());
  columns.headers.push_back("勘定科目");
  columns.headers.push_back(taxed ? "コード" : "コード番号");
  if (taxed) {
    columns.widths = {500, 1200, 0};
    columns.widths.insert(columns.widths.end(), kMonthHeaders.size(), kTaxedMonthWidth);
    columns.widths.push_back(1000);
    columns.widths.push_back(500);
  }
  // The legend columns are the last two headers, so they follow from the header count: 15 and 14
  // in the plain book, 16 and 15 in the taxed one.
  columns.legendCode = static_cast<int>(columns.headers.size()) - 1;
  columns.legendName = columns.legendCode - 1;
  return columns;
}

}  // namespace

int TrendMonthColumn(Book book, int month) {
  // For example, December is column 2 + 12 - 1 = 13 in the plain book and 14 in the taxed one.
  const int january = book == Book::Taxed ? 3 : 2;
  return january + month - 1;
}

std::vector<int> TrendMonthColumns(Book book) {
  std::vector<int> columns;
  for (int month = 1; month <= static_cast<int>(kMonthHeaders.size()); ++month) {
    columns.push_back(TrendMonthColumn(book, month));
  }
  return columns;
}

void WriteTrendTableFrame(Grid& grid, Book book) {
  const TrendColumns columns = ColumnsOf(book);
  for (int col = 0; col < static_cast<int>(columns.headers.size()); ++col) {
    grid.setTextMatrix(0, col, std::string(columns.headers[static_cast<std::size_t>(col)]));
  }
  for (int col = 0; col < static_cast<int>(columns.widths.size()); ++col) {
    grid.setColWidth(col, columns.widths[static_cast<std::size_t>(col)]);
  }
  for (int row = 1; row <= kProfitAndLossRows; ++row) {
    grid.setTextMatrix(row, columns.legendCode,
                       AccountCodeOfRow(AccountTable::ProfitAndLoss, row));
  }
  // The user-named lines have no fixed name to show.
  for (int row = 1; row <= kProfitAndLossRows; ++row) {
    // A line whose fixed name is empty keeps whatever the legend name cell already holds.
    const std::string_view name = kPLLineNames[static_cast<std::size_t>(row - 1)];
    if (!name.empty()) grid.setTextMatrix(row, columns.legendName, std::string(name));
  }
}

}  // namespace ledgerdesk
